// The tip card the avatar holds up in the hub: it pops up beside the avatar
// once it has walked out, bobs gently, and hands the hub back.
#include "core/assets.h"
#include "avatar/avatar_state.h"
#include "core/screen.h"
#include "core/scene_state.h"
#include "slot/slot_state.h"
#include "kit/kit.h"
#include "slot/reward_events.h"
#include "avatar/avatar.h"

namespace slot {

namespace {

constexpr int level_max = 9;
constexpr int restart_at = 1;      // the avatar restarts its card pose
constexpr int sound_at = 4;
constexpr int done_at = 8;         // the hub may take input again
constexpr double scales[level_max + 1] = {0, 0, 0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.05, 1.0};

constexpr int phase_step = 3;
constexpr int phase_wrap = 510;
constexpr int band = 30;
constexpr double bob[phase_wrap / band] = {0.5, 1.0,  1.5,  1.8,  1.8,  1.5,  1.0,  0.5, 0,
                                           -0.5, -1.0, -1.5, -1.8, -1.8, -1.5, -1.0, -0.5};

constexpr int card_dx = 80;        // right of the avatar
constexpr double card_y = 460;
constexpr int hand_above_bottom = 84;
constexpr int min_card_size = 10;

// A requested tip whose card has not come up by then ends anyway, so the hub
// never waits for good (the avatar's walk across the whole stage takes about
// 165 frames).
constexpr int tip_wait_limit = 240;

int tip_picture() {
    const core::Assets& a = core::assets;
    const int i = avatar::state.tip_index;
    return i >= 1 && i <= a.tip_count ? a.tip_images[i - 1] : -1;
}

void draw_card(double scale, double bob_offset) {
    const int picture = tip_picture();
    if (picture == -1 || scale <= 0) return;
    int w = 0;
    int h = 0;
    GetGraphSize(picture, &w, &h);
    if (h < min_card_size) h = min_card_size;
    DrawRotaGraph2F(static_cast<float>(avatar::state.avatar_x + card_dx),
                    static_cast<float>(card_y + bob_offset + core::screen.y_offset), 0.0f,
                    static_cast<float>(h - hand_above_bottom), scale, 0.0, picture, TRUE);
}

}  // namespace

void tip_card(int active) {
    slot::State& m = slot::state;
    if (!active) {
        m.tip_level = 0;
        m.tip_wait = core::scene_state.tip_active ? m.tip_wait + 1 : 0;
        if (m.tip_wait > tip_wait_limit) {
            core::set_tip_active(0);
            m.tip_wait = 0;
        }
        return;
    }
    m.tip_wait = 0;
    m.tip_bob_phase += phase_step;
    if (m.tip_bob_phase >= phase_wrap) m.tip_bob_phase = 0;
    if (m.tip_level < level_max) {
        ++m.tip_level;
        if (m.tip_level == restart_at) avatar::restart_action();
        if (m.tip_level == sound_at) PlaySoundMem(core::assets.talkusagi_wav, DX_PLAYTYPE_BACK, TRUE);
        if (m.tip_level == done_at) core::set_tip_active(0);
    }
    draw_card(scales[m.tip_level], bob[m.tip_bob_phase / band]);
}

}  // namespace slot
