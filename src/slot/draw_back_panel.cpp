#include "kit/kit.h"
#include "media/media_state.h"
#include "core/assets.h"
#include "core/input.h"
#include "core/screen.h"
#include "core/scene_state.h"
#include "slot/hud.h"
#include "slot/slot_state.h"

namespace slot {

namespace {

constexpr int moved_out = 12;
constexpr int exit_screen = 10;
constexpr int chime_going_out = 3;
constexpr int chime_coming_back = 9;

// Left and right edge shifts (a, b) by counter, going out and coming back.
struct Edges {
    int a, b;
};
constexpr Edges going_out[moved_out] = {
    {0, 0},     {0, 10},    {0, 20},    {0, 30},    {0, 40},    {0, 50},
    {90, 70},   {180, 90},  {270, 110}, {360, 130}, {450, 150}, {540, 170},
};
constexpr Edges coming_back[moved_out] = {
    {0, 0},    {-10, 0},  {-20, -10}, {-30, 0},   {-20, 10},  {-10, 30},
    {0, 50},   {90, 70},  {180, 90},  {270, 110}, {360, 130}, {450, 170},
};

}  // namespace

// The panel behind the reels moves out to the right while a media background
// plays (except behind the exit screen), and back otherwise.
void draw_back_panel() {
    int& k = slot::state.back_panel_counter;
    const bool out = (media::state.movie_playing || media::state.picture_shown) &&
                     core::scene_state.menu_screen != exit_screen;
    if (out && k < moved_out) {
        ++k;
        if (k == chime_going_out) request_confirm_sound(1);
    } else if (!out && k > 0) {
        --k;
        if (k == chime_coming_back) request_confirm_sound(1);
    }
    if (k >= moved_out) return;
    const Edges e = out ? going_out[k] : coming_back[k];
    const int y_offset = core::screen.y_offset;
    DrawExtendGraph(80 + e.a, y_offset + 22, 880 + e.b, y_offset + 522, core::assets.backgroundback, TRUE);
}

}  // namespace slot
