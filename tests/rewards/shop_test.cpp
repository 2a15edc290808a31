// The capsule shop: which variants each tier holds, and buying through the
// real hub: prices, exact coins, sold-out tiers, release-to-buy and the
// present handed over by the celebration before the shop lets the hub back.
#include <algorithm>
#include <string>
#include <vector>

#include "avatar/shop.h"
#include "core/assets.h"
#include "avatar/avatar_state.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "core/frame_input.h"
#include "core/scene_state.h"
#include "slot/slot_state.h"
#include "kit/kit.h"
#include "kit/kit_run.h"
#include "rewards_support.h"

namespace {

// Costume kind indices into owned, worn and part_count; only these five are named.
constexpr int hair = 0, arm = 3, leg = 4, hat = 9, pet = 10;

// Every variant a tier yields, drawn until it is empty, with one kind in the strips.
std::vector<int> drain_tier(int kind, int cells, int tier) {
    // Resets the wardrobe and zeroes every strip but `kind`'s, so each draw must land on that kind
    // and no earlier case leaves variants owned.
    avatar::state.owned = avatar::starting_wardrobe();
    for (int& c : core::assets.part_count) c = 0;
    core::assets.part_count[kind] = cells;
    std::vector<int> variants;
    // draw_capsule returns 1 while it hands out a prize; the cap of 61 draws stops a tier that
    // never runs dry.
    while (avatar::draw_capsule(tier) == 1) {
        EXPECT_EQ(avatar::state.prize_kind, kind);
        EXPECT_EQ(avatar::state.last_prize, tier * 100 + kind);
        variants.push_back(avatar::state.prize_variant);
        if (variants.size() > 60) break;
    }
    // Sorted so the comparison ignores the order of draws.
    std::sort(variants.begin(), variants.end());
    return variants;
}

// All integers from lo to hi inclusive; empty when hi < lo.
std::vector<int> span(int lo, int hi) {
    std::vector<int> v;
    for (int i = lo; i <= hi; ++i) v.push_back(i);
    return v;
}

class Shop : public Rewards {
protected:
    void SetUp() override { start(); }

    // Key 3 in the hub, then frames until the panel has slid fully in.
    void open_shop() {
        ASSERT_TRUE(settle_hub());
        tap("3");
        // shop_slide counts up to 16 as the panel slides in; rows only act once it reaches 16.
        ASSERT_TRUE(run_frames_until([] { return avatar::state.shop_slide == 16; }, 60));
    }
    // A press on price row r (0..3) of the open shop, let go `hold` frames later.
    void press_row(int r, int hold = 2) { click(150, 80 + 50 * r, hold); }
    // Waits up to 300 frames for menu_screen 0, the shop fully gone and the hub back.
    bool shop_done() {
        return run_frames_until([] { return core::scene_state.menu_screen == 0; }, 300);
    }
    // Total of every owned flag across all kinds and variants.
    static int owned_count() {
        int n = 0;
        for (const auto& kind : avatar::state.owned)
            for (int v : kind) n += v;
        return n;
    }
};

// Variant 0 is never drawn, so a 31-cell strip gives 30 variants: hair splits them in tens over
// tiers 1 to 3, arms take 20 in tier 1 and 10 in tier 2, legs have none in tier 3, pets put all 30
// in tier 4; a 4-cell strip shares its three variants out the same way, and a strip of one cell or
// none gives nothing.
TEST_F(Shop, TierRangesFollowTheStripLength) {
    const struct {
        const char* what;
        int kind, cells, tier;
        std::vector<int> variants;
    } cases[] = {
        {"hair of 31, tier 1", hair, 31, 1, span(1, 10)},
        {"hair of 31, tier 2", hair, 31, 2, span(11, 20)},
        {"hair of 31, tier 3", hair, 31, 3, span(21, 30)},
        {"hair of 31, tier 4", hair, 31, 4, {}},
        {"arms of 31, tier 1", arm, 31, 1, span(1, 20)},
        {"arms of 31, tier 2", arm, 31, 2, span(21, 30)},
        {"arms of 31, tier 3", arm, 31, 3, {}},
        {"legs of 31, tier 3", leg, 31, 3, {}},
        {"hats of 4, tier 1", hat, 4, 1, {1}},
        {"hats of 4, tier 2", hat, 4, 2, {2}},
        {"hats of 4, tier 3", hat, 4, 3, {3}},
        {"legs of 4, tier 1", leg, 4, 1, {1, 2}},
        {"legs of 4, tier 2", leg, 4, 2, {3}},
        {"pets of 31, tier 3", pet, 31, 3, {}},
        {"pets of 31, tier 4", pet, 31, 4, span(1, 30)},
        {"pets of 4, tier 4", pet, 4, 4, {1, 2, 3}},
        {"a single hair", hair, 1, 1, {}},
        {"no hair strip", hair, 0, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(drain_tier(c.kind, c.cells, c.tier), c.variants);
        // A drained tier answers -1 to both a draw and the negative-tier ask.
        EXPECT_EQ(avatar::draw_capsule(c.tier), -1);
        EXPECT_EQ(avatar::draw_capsule(-c.tier), -1);
        // The prize is owned, never put on.
        for (int w : avatar::state.worn) EXPECT_EQ(w, 0);
    }
}

TEST_F(Shop, AskingLeavesTheWardrobeAlone) {
    const avatar::OwnedTable before = avatar::state.owned;
    // A negative tier only asks whether the tier has stock: 1 for tiers 1 to 4 with the starting
    // wardrobe, and neither owned nor last_prize moves.
    for (int tier = 1; tier <= 4; ++tier) EXPECT_EQ(avatar::draw_capsule(-tier), 1) << "tier " << tier;
    EXPECT_EQ(avatar::state.owned, before);
    EXPECT_EQ(avatar::state.last_prize, 0);
}

TEST_F(Shop, ShowsPricesAndWaitsUntilFullyIn) {
    slot::state.coins = 5000;
    tap("3");
    // shop_slide 8 is half way in; the RETURN and the row press both come before 16 and must do
    // nothing.
    ASSERT_TRUE(run_frames_until([] { return avatar::state.shop_slide == 8; }, 60));
    // Half way in: neither a key nor a click on a row acts.
    tap("RETURN");
    ASSERT_TRUE(run_frames(3));
    press_row(0);
    ASSERT_TRUE(run_frames(4));
    EXPECT_EQ(avatar::state.shop_closing, 0);
    EXPECT_EQ(slot::state.coins, 5000);
    ASSERT_TRUE(run_frames_until([] { return avatar::state.shop_slide == 16; }, 30));
    const int from = frame() + 1;
    ASSERT_TRUE(run_frames(1));
    // The panel is drawn at (-30, 5); price row r is drawn at y 60 + 50 r, 20 above where
    // press_row clicks it.
    EXPECT_EQ(count_trace("DrawGraph", {"-30\t5\tsystem/shop.png#0"}, from), 1);
    const char* prices[] = {"100", "300", "500", "1200"};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(count_trace("DrawFormatStringToHandle", {std::to_string(60 + 50 * r) + "\t255,255,255", prices[r]}, from),
                  1)
            << prices[r];
    // next_page_marker is 1 while the shop is open and back to 0 once it closes.
    EXPECT_EQ(quiz::state.next_page_marker, 1);
    tap("RETURN");
    ASSERT_TRUE(shop_done());
    EXPECT_EQ(slot::state.coins, 5000);
    EXPECT_EQ(quiz::state.next_page_marker, 0);
    EXPECT_EQ(avatar::state.shop_slide, 0);
}

TEST_F(Shop, ExactCoinsBuyOnReleaseAndThePresentIsHandedOver) {
    slot::state.coins = 100;
    const int net = slot::state.net_coins;
    const int owned = owned_count();
    open_shop();
    // The row is held 30 frames; the first 20 see no purchase, the next 12 hold the release and
    // the buy.
    press_row(0, 30);
    ASSERT_TRUE(run_frames(20));
    EXPECT_EQ(slot::state.coins, 100) << "nothing happens while the row is held";
    EXPECT_EQ(avatar::state.present_tier, 0);
    const int release = frame() + 1;
    ASSERT_TRUE(run_frames(12));
    EXPECT_EQ(slot::state.coins, 0);
    // Spending 100 leaves net_coins unchanged.
    EXPECT_EQ(slot::state.net_coins, net);
    EXPECT_EQ(avatar::state.present_tier, 1);
    EXPECT_EQ(owned_count(), owned + 1);
    // A tier 1 capsule's code is 100 + kind; the prize is owned but not worn, and the shop starts
    // closing.
    EXPECT_EQ(avatar::state.last_prize, 100 + avatar::state.prize_kind);
    EXPECT_EQ(avatar::state.owned[avatar::state.prize_kind][avatar::state.prize_variant], 1);
    EXPECT_EQ(avatar::state.worn[avatar::state.prize_kind], 0);
    EXPECT_EQ(avatar::state.shop_closing, 1);

    // The shop slides out and waits while the celebration presents the capsule.
    ASSERT_TRUE(run_frames(30));
    // menu_screen 77 holds the hub while the celebration runs, with input blocked and the shop
    // slid out.
    EXPECT_EQ(core::scene_state.menu_screen, 77);
    EXPECT_EQ(avatar::state.shop_slide, 0);
    EXPECT_TRUE(core::frame_input.input_blocked);
    ASSERT_TRUE(shop_done());
    EXPECT_EQ(avatar::state.present_tier, 0);
    // The celebration sounds cosget.wav once and draws the present at (52, 122 + yo) for more than
    // 10 frames, with no cca10.png draw.
    EXPECT_EQ(count_trace("PlaySoundMem", {"system/cosget.wav"}, release), 1);
    EXPECT_GT(count_trace("DrawRotaGraph2", {std::to_string(52) + "\t" + std::to_string(122 + yo) + "\t0\t0",
                                       "system/present.png#0"},
                    release),
              10);
    EXPECT_EQ(count_trace("DrawRotaGraph2", {"system/cca10.png#0"}, release), 0);
    // The question clock restarts when the shop lets the hub back.
    EXPECT_LE(GetNowCount() - question_bank::state.question_start_time, 20);
    // The next hub frames pop the capsule up on the menu pad.
    ASSERT_TRUE(run_frames_until([] { return avatar::state.last_prize > 1000; }, 200));
}

// Short of coins the shop says so, with the price and the coins held, and
// sounds a refusal; a present still waiting only clicks.
TEST_F(Shop, RowsThatCannotBeBoughtSayWhy) {
    const struct {
        const char* what;
        int coins, row, present;
        const char* notice;
    } cases[] = {
        {"99 coins for 100", 99, 0, 0, "Not enough coins: 100 needed, 99 held"},
        {"1199 coins for 1200", 1199, 3, 0, "Not enough coins: 1200 needed, 1199 held"},
        {"a present still waiting", 5000, 1, 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts afresh so coins, stock and refusal state from the last case do not
        // carry over.
        start();
        slot::state.coins = c.coins;
        open_shop();
        // Set after opening, present_tier 2 stands for a present still waiting to be handed over.
        avatar::state.present_tier = c.present;
        const int from = frame() + 1;
        press_row(c.row);
        ASSERT_TRUE(run_frames(4));
        EXPECT_EQ(slot::state.coins, c.coins);
        EXPECT_EQ(avatar::state.shop_closing, 0);
        EXPECT_EQ(count_trace("PlaySoundMem", {"system/cosget.wav"}, from), 0);
        const bool refused = c.notice != nullptr;
        EXPECT_EQ(count_trace("PlaySoundMem", {"system/refuse.wav"}, from), refused ? 1 : 0);
        // Every press sounds one click; a refusal adds refuse.wav, making two sounds.
        EXPECT_EQ(count_trace("PlaySoundMem", {}, from), refused ? 2 : 1) << "the key click";
        if (refused) {
            EXPECT_GE(count_trace("DrawStringToHandle", {c.notice}, from), 1);
            // The notice goes with the shop.
            tap("RETURN");
            ASSERT_TRUE(shop_done());
            // Closing the shop clears the refusal notice.
            EXPECT_EQ(avatar::state.shop_refusal, 0);
        } else {
            EXPECT_EQ(avatar::state.shop_refusal, 0) << "no notice";
        }
    }
}

TEST_F(Shop, ASoldOutTierShowsSoldOutAndCannotBeBought) {
    // Everything owned but the hair of tier 1.
    ASSERT_GE(core::assets.part_count[hair], 4);
    for (int kind = 0; kind < avatar::costume_kinds; ++kind)
        for (int v = 1; v < core::assets.part_count[kind]; ++v) avatar::state.owned[kind][v] = 1;
    // part_count / 3 matches the tier 1 hair range of the strip test, 10 for 31 cells and 1 for 4;
    // freeing those leaves tier 1 alone in stock, so stock 0 is 1 and stock 1 is -1, sold out.
    for (int v = 1; v <= core::assets.part_count[hair] / 3; ++v) avatar::state.owned[hair][v] = 0;
    slot::state.coins = 5000;
    open_shop();
    EXPECT_EQ(avatar::state.stock[0], 1);
    EXPECT_EQ(avatar::state.stock[1], -1);
    const int from = frame() + 1;
    ASSERT_TRUE(run_frames(1));
    // Row 1's price spot at y 120 shows Sold Out in red instead of its 300.
    EXPECT_EQ(count_trace("DrawStringToHandle", {"120\tSold Out\t180,10,10"}, from), 1);
    EXPECT_EQ(count_trace("DrawFormatStringToHandle", {"300"}, from), 0);
    press_row(1);
    ASSERT_TRUE(run_frames(4));
    EXPECT_EQ(slot::state.coins, 5000);
    EXPECT_EQ(avatar::state.present_tier, 0);
}

TEST_F(Shop, APressDraggedToAnotherRowBuysTheRowItBeganOn) {
    slot::state.coins = 5000;
    open_shop();
    // Press at row 0 (y 80), drag to row 2 (y 180) by frame 3, let go at frame 6: tier 1 is bought
    // for 100.
    script_from_next_frame("0 move 150 80\n0 press\n3 move 150 180\n6 release\n");
    ASSERT_TRUE(run_frames(8));
    EXPECT_EQ(avatar::state.present_tier, 1);
    EXPECT_EQ(slot::state.coins, 4900);
}

TEST_F(Shop, EveryPurchaseRecountsTheStock) {
    // Tier 1 holds one last hat; buying it sells the tier out.
    for (int kind = 0; kind < avatar::costume_kinds; ++kind)
        for (int v = 1; v < core::assets.part_count[kind]; ++v) avatar::state.owned[kind][v] = 1;
    // Hat variant 1 is left the only unowned variant, and the stock shows it sits in tier 1.
    avatar::state.owned[hat][1] = 0;
    slot::state.coins = 1000;
    open_shop();
    EXPECT_EQ(avatar::state.stock[0], 1);
    press_row(0);
    ASSERT_TRUE(run_frames(4));
    EXPECT_EQ(avatar::state.prize_kind, hat);
    EXPECT_EQ(avatar::state.prize_variant, 1);
    // The purchase recounts stock at once: tier 1 is now sold out.
    EXPECT_EQ(avatar::state.stock[0], -1);
    ASSERT_TRUE(shop_done());
    // Reopened, the sold-out row buys nothing: coins stay at 900.
    open_shop();
    press_row(0);
    ASSERT_TRUE(run_frames(4));
    EXPECT_EQ(slot::state.coins, 900);
}

}  // namespace
