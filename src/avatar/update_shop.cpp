// The capsule shop slides in from the left over the hub. A row bought on
// release pays the price, draws the prize and closes the shop; the shop then
// stays, slid away, until the present celebration has handed the capsule
// over, so one visit buys at most one capsule. The quiz's page marker and
// the panel's close are done by the caller, above the quiz.
#include "avatar/shop.h"
#include "avatar/avatar.h"
#include "core/assets.h"
#include "avatar/avatar_state.h"
#include "core/codes.h"
#include "core/focus.h"
#include "core/hit_regions.h"
#include "core/input.h"
#include "core/motion.h"
#include "core/notice.h"
#include "core/panel_slide.h"
#include "core/value_helpers.h"
#include "question_bank/question_bank_state.h"
#include "core/frame_input.h"
#include "kit/kit.h"

namespace avatar {

namespace {

constexpr int prices[avatar::shop_tiers] = {100, 300, 500, 1200};

constexpr int slide_in = 16;
// The shop starts to move one frame sooner than the other panels.
constexpr core::PanelSlide slide{.open_delay = core::panel_open_delay - 1, .fully_open = slide_in,
                                 .accepts_input_from = slide_in};
constexpr int panel_hidden_x = -360;
constexpr int panel_dx = -30;
constexpr int panel_y = 5;
constexpr int price_centre = 148;     // the row's price field, from the panel's x
constexpr int first_row_y = 70;
constexpr int row_step = 50;
constexpr int price_rise = 10;        // the price sits this much above the row's y

// A capsule the coins do not reach: the notice under the rows, for about
// two and a half seconds.
constexpr int refusal_frames = 150;
constexpr int refusal_left = 24;     // the text's left, from the panel's x
constexpr int refusal_top = 272;
constexpr int refusal_text_size = 64;

// Hit codes of the rows are 11, 21, 31, 41 (tier x 10 + 1).
constexpr int row_codes_from = 10;
constexpr int row_codes_to = 99;
constexpr int row_code_per_tier = 10;
constexpr int row_code(int tier) { return tier * row_code_per_tier + 1; }

// Draws `text` (a format of one int) centred on x.
void centred(int x, int y, KitColor colour, int font, const char16_t* format, int value) {
    const int w = GetDrawFormatStringWidthToHandle(font, format, value);
    DrawFormatStringToHandle(x - w / 2, y, colour, font, format, value);
}

void draw_panel(int slide) {
    const avatar::State& a = avatar::state;
    const core::Assets& art = core::assets;
    const int x = slide_int(slide, 0, slide_in, panel_hidden_x, 0);
    DrawGraph(x + panel_dx, panel_y, art.shop, TRUE);
    for (int i = 0; i < avatar::shop_tiers; ++i) {
        const int y = first_row_y + row_step * i;
        if (a.stock[i] == 1) {
            centred(x + price_centre, y - price_rise, art.white, art.georgia_38, u"%d", prices[i]);
        } else {
            const int w = GetDrawStringWidthToHandle(u"Sold Out", -1, art.georgia_28);
            DrawStringToHandle(x + price_centre - w / 2, y, u"Sold Out", art.red, art.georgia_28);
        }
    }
}

// A row pressed and then let go: buy when the tier has stock, no present is
// still waiting and the coins suffice.
void buy(int code, int coins) {
    avatar::State& a = avatar::state;
    const int tier = code / row_code_per_tier;
    if (code % row_code_per_tier != 1 || tier < 1 || tier > avatar::shop_tiers) return;
    const int price = prices[tier - 1];
    if (a.stock[tier - 1] != 1 || a.present_tier != 0) return;
    if (coins < price) {
        a.shop_refusal = refusal_frames;
        a.shop_refused_price = price;
        PlaySoundMem(core::assets.refuse_wav, DX_PLAYTYPE_BACK, TRUE);
        return;
    }
    avatar::coin_purse().spend(price);
    draw_capsule(tier);
    a.stock_stale = 1;
    a.present_tier = tier;
    a.shop_closing = 1;
    core::drop_focus();
}

// "Not enough coins", with the price and the coins the learner has.
void draw_refusal(int slide, int coins) {
    avatar::State& a = avatar::state;
    if (a.shop_refusal <= 0) return;
    --a.shop_refusal;
    char16_t text[refusal_text_size];
    format_text(text, refusal_text_size, u"Not enough coins: %d needed, %d held", a.shop_refused_price, coins);
    const int x = slide_int(slide, 0, slide_in, panel_hidden_x, 0);
    const int font = core::assets.text_font[1];
    // From the panel's left edge; a long line runs on over the stage.
    const int w = GetDrawStringWidthToHandle(text, -1, font);
    draw_notice(x + refusal_left + w / 2, refusal_top, text, font);
}

int close_shop() {
    avatar::State& a = avatar::state;
    core::PanelSlide::close(a.shop_delay, a.shop_slide, a.shop_closing);
    a.shop_latch.release();
    a.shop_refusal = 0;
    return 1;
}

}  // namespace

int update_shop(int coins) {
    avatar::State& a = avatar::state;
    if (a.shop_closing) {
        if (a.shop_slide == 0 && a.present_tier == 0) return close_shop();
        core::block_input();
        if (a.shop_slide > 0) --a.shop_slide;
    } else {
        core::block_input();
        slide.open_step(a.shop_delay, a.shop_slide);
    }
    if (a.shop_slide > 0) {
        draw_panel(a.shop_slide);
        draw_refusal(a.shop_slide, coins);
    }

    hit_test(hit_screen::shop);
    const bool open = slide.accepts_input(a.shop_slide);
    if ((any_answer_key() || core::frame_input.hit_code == hit::outside) && open && !a.shop_closing) {
        request_key_click(1);
        a.shop_closing = 1;
    }
    const bool on_row = core::frame_input.hit_code >= row_codes_from && core::frame_input.hit_code <= row_codes_to;
    // A row is let go once the pointer is off every row and button.
    if (on_row && open) {
        a.shop_latch.press(core::frame_input.hit_code);
    } else if (core::frame_input.hit_code < row_codes_from && a.shop_latch.held()) {
        buy(a.shop_latch.release(), coins);
        request_key_click(1);
    }
    if (a.stock_stale) {
        for (int i = 0; i < avatar::shop_tiers; ++i) a.stock[i] = draw_capsule(-(i + 1));
        a.stock_stale = 0;
    }
    if (open) {
        const core::Rect& r = core::frame_input.hover_rect;
        DrawExtendGraph(r.x1, r.y1, r.x2, r.y2, core::assets.mousescr, TRUE);
    }
    return 0;
}

void clear_present() { avatar::state.present_tier = 0; }

void shop_regions() {
    using namespace hit_regions;
    for (int r = 0; r < avatar::shop_tiers; ++r)
        add(84, 213, 64 + 50 * r, 100 + 50 * r, true, row_code(r + 1));
}

}  // namespace avatar
