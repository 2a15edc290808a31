// The media screen's lists: tracks on the left, pictures on the right, one
// row per folder with its name, a status button and its play mode. A press
// on a row's left, name or right region steps the mode down, toggles it or
// steps it up.
#include "core/assets.h"
#include "core/screen.h"
#include "core/frame_input.h"
#include "kit/kit.h"
#include "media/media_library.h"
#include "media/player.h"

namespace media {

namespace {

constexpr int list_x[media::kinds] = {65, 515};
constexpr int panel_x = 40;
constexpr int panel_y = 30;
constexpr int name_y = 73;
constexpr int button_dx = 200;
constexpr int button_y = 59;
constexpr int mode_dx = 292;
constexpr int mode_y = 66;
constexpr int row_step = 44;
constexpr int name_w = 200;
constexpr int name_h = 30;
constexpr int name_blend = 235;
constexpr int empty_name_blend = 90;
constexpr int action_frames = 10;          // at most one list action per 10 frames
constexpr int hover_min_bottom = 16;
// Hit codes 1000 + 10 f + a (tracks) and 2000 + 10 f + a (pictures).
constexpr int track_codes = 1000;
constexpr int picture_codes = 2000;
constexpr int codes_per_kind = 1000;

int list_font() { return core::assets.text_font[1]; }
// The mode fills its box: larger than the names.
int mode_font() { return core::assets.text_font[3]; }

// Each folder name is drawn once into its own small screen.
void make_name_screens() {
    media::State& m = media::state;
    for (int kind = 0; kind < media::kinds; ++kind)
        for (int r = 0; r < media::screen_rows; ++r) {
            const int screen = MakeScreen(name_w, name_h, TRUE);
            m.name_screens[kind][r] = screen;
            SetDrawScreen(screen);
            ClearDrawScreen();
            SetDrawBlendMode(DX_BLENDMODE_PMA_ALPHA, media_entry_exists(kind, r) ? name_blend : empty_name_blend);
            DrawStringToHandle(0, 0, m.libraries[kind].folder_names[r], core::assets.white, list_font());
            SetDrawBlendMode(DX_BLENDMODE_PMA_ALPHA, 255);
        }
    SetDrawScreen(DX_SCREEN_BACK);
    m.name_screens_made = 1;
}

void draw_mode(int x, int y, int mode) {
    const core::Assets& a = core::assets;
    const int font = mode_font();
    const bool on = mode >= 0;
    const KitColor colour = on ? a.white : a.grey;
    if (mode == 0 || mode == media::mode_off) {
        const char16_t* word = mode == 0 ? u"ON" : u"OFF";
        DrawStringToHandle(x - GetDrawStringWidthToHandle(word, -1, font) / 2, y, word, colour, font);
        return;
    }
    const int n = on ? mode : -mode;
    DrawFormatStringToHandle(x - GetDrawFormatStringWidthToHandle(font, u"%d", n) / 2, y, colour, font, u"%d", n);
}

void draw_row(int kind, int r) {
    const media::State& m = media::state;
    const core::Assets& a = core::assets;
    const int x = list_x[kind];
    const int yo = core::screen.y_offset;
    const bool has_files = media_entry_exists(kind, r) != 0;
    DrawGraph(x, yo + name_y + row_step * r, m.name_screens[kind][r], TRUE);
    DrawGraph(x + button_dx, yo + button_y + row_step * r, a.option_btn2[has_files ? 0 : 1], TRUE);
    if (has_files) draw_mode(x + mode_dx, yo + mode_y + row_step * r, m.libraries[kind].play_modes[r]);
}

// The mode after an action, the folder enabled or not by it, and the title
// line naming the file an in-order mode points at.
void act(int kind, int folder, int action) {
    media::State& m = media::state;
    media::Library& lib = m.libraries[kind];
    int& mode = lib.play_modes[folder];
    mode = next_play_mode(mode, action, lib.full_counts[folder]);
    set_folder_enabled(kind, folder, mode >= 0 ? 1 : 0);
    if (mode == 0 || mode == media::mode_off) return;
    const int n = mode > 0 ? mode : -mode;
    if (n > lib.full_counts[folder]) return;
    m.title_text.set(file_name_of(lib.files[folder][n - 1]));
    m.title_counter = 1;
}

void handle_press() {
    media::State& m = media::state;
    if (m.action_lock < action_frames) ++m.action_lock;
    const int code = core::frame_input.hit_code;
    if (code < track_codes || code >= picture_codes + codes_per_kind || m.action_lock < action_frames) return;
    const int kind = code < picture_codes ? media::track_kind : media::picture_kind;
    const int rest = code - (kind == media::track_kind ? track_codes : picture_codes);
    const int folder = rest / 10;
    const int action = rest % 10;
    if (folder >= media::screen_rows || action > 2 || !media_entry_exists(kind, folder)) return;
    m.action_lock = 0;
    act(kind, folder, action);
}

void draw_hover() {
    const core::Rect& r = core::frame_input.hover_rect;
    if (r.y2 >= hover_min_bottom) DrawExtendGraph(r.x1, r.y1, r.x2, r.y2, core::assets.mousescr, TRUE);
}

}  // namespace

void draw_media_lists() {
    if (!media::state.name_screens_made) make_name_screens();
    DrawGraph(panel_x, core::screen.y_offset + panel_y, core::assets.option2, TRUE);
    for (int kind = 0; kind < media::kinds; ++kind)
        for (int r = 0; r < media::screen_rows; ++r) draw_row(kind, r);
    handle_press();
    draw_hover();
}

}  // namespace media
