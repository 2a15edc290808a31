// The celebration of every fifth right answer in a row: the avatar jumps up
// at the left holding a badge with the streak on it. A capsule just bought in
// the shop is presented the same way, with the capsule in place of the badge.
#include "core/assets.h"
#include "avatar/avatar_state.h"
#include "core/input.h"
#include "quiz/quiz_state.h"
#include "core/screen.h"
#include "slot/slot_state.h"
#include "kit/kit.h"
#include "slot/reward_events.h"
#include "avatar/shop.h"

namespace slot {

namespace {

constexpr int shown_max = 20;
constexpr int hold_max = 30;       // frames the celebration stays up once the badge shows
constexpr int hold_from = 12;
constexpr int showing_until = 8;   // fading below this, the avatar may come back
constexpr int pose_from = 10;
constexpr int badge_from = 12;
constexpr int chime_at = 12;
constexpr int cosget_at = 17;
constexpr int number_from = 19;

// The jump by shown counter 10..20.
struct Jump {
    int lift;
    double body_angle;
    double scale;
    double badge_scale;
};
constexpr Jump jump[] = {
    {0, 0.0, 1.0, 0.0},     // 10
    {0, 0.0, 1.0, 0.0},     // 11
    {0, 0.0, 1.0, 0.0},     // 12
    {18, 0.2, 1.05, 0.2},   // 13
    {36, 0.4, 1.1, 0.4},    // 14
    {54, 0.6, 1.15, 0.6},   // 15
    {72, 0.8, 1.2, 0.8},    // 16
    {90, 0.7, 1.25, 1.0},   // 17
    {95, 0.7, 1.26, 1.2},   // 18
    {90, 0.7, 1.25, 1.0},   // 19
    {90, 0.7, 1.25, 1.0},   // 20
};

constexpr int avatar_left = -65;   // origin_x = lift - 65
constexpr double avatar_top = 100;
constexpr int badge_x = 24;
constexpr int badge_y = 108;
constexpr int present_x = 52;
constexpr int present_y = 122;
constexpr int number_centre = 154;
constexpr int number_y = 144;

void pose_avatar(const Jump& j) {
    slot::EventPose& p = slot::state.event_pose;
    p.origin_x = j.lift + avatar_left;
    p.origin_y = avatar_top;
    p.hip_drop = 48;
    p.far_arm_angle = -0.9;
    p.near_arm_angle = 0.9;
    p.far_leg_angle = -0.7;
    p.near_leg_angle = 0.7;
    p.facing = 1;
    p.face_frame = 3;
    p.body_angle = j.body_angle;
    p.scale = j.scale;
    draw_event_figure(0);
}

void draw_badge(const Jump& j, int shown, int streak) {
    const core::Assets& a = core::assets;
    const int yo = core::screen.y_offset;
    const int tier = avatar::state.present_tier;
    if (tier > 0) {
        if (tier <= avatar::shop_tiers)
            DrawRotaGraph2(present_x, present_y + yo, 0, 0, j.badge_scale, 0.0, a.present[tier - 1], TRUE);
        return;
    }
    DrawRotaGraph2(badge_x, badge_y + yo, 0, 0, j.badge_scale, 0.0, a.cca10, TRUE);
    if (shown < number_from) return;
    const int width = GetDrawFormatStringWidthToHandle(a.georgia_32, u"%d", streak);
    DrawFormatStringToHandle(number_centre - 2 * (width / 4), number_y + yo, a.near_black, a.georgia_32, u"%d",
                             streak);
}

// The trigger: a fifth right answer or a waiting present, unless the hold is
// used up. While the assist shot runs the event waits and fires once it ends.
void update_trigger(int fire, bool present) {
    slot::State& m = slot::state;
    if ((fire || present) && m.celebration_hold < hold_max) {
        if (m.assist == 1) {
            m.celebration_latch = 1;
        } else {
            m.celebration_trigger = 1;
            m.celebration_latch = 0;
        }
    } else {
        m.celebration_trigger = 0;
        if (m.celebration_latch && m.assist == 0) {
            m.celebration_trigger = 1;
            m.celebration_latch = 0;
        }
    }
    if (!fire && !present) m.celebration_hold = 0;
}

}  // namespace

void streak_event(int fire) {
    slot::State& m = slot::state;
    avatar::State& a = avatar::state;
    const int streak = quiz::state.correct_streak;
    const bool present = a.present_tier > 0;
    if (m.correct_badge == 0) m.remembered_streak = 0;
    update_trigger(fire, present);

    // One celebration per streak value.
    if (streak == m.remembered_streak && m.celebration_shown == 0 && !present) return;

    int& shown = m.celebration_shown;
    if (!m.celebration_trigger) {
        if (shown == 0) {
            avatar::clear_present();
            return;
        }
        --shown;
        if (shown < showing_until) m.celebration_showing = 0;
    } else {
        if (shown < shown_max) ++shown;
        m.celebration_showing = 1;
        if (shown >= hold_from && m.celebration_hold < hold_max) ++m.celebration_hold;
        if (shown == 1) {
            if (fire) m.remembered_streak = streak;
            return;
        }
        if (shown == chime_at) request_confirm_sound(1);
        if (shown == cosget_at && present) PlaySoundMem(core::assets.cosget_wav, DX_PLAYTYPE_BACK, TRUE);
    }
    if (shown < pose_from) return;
    const Jump& j = jump[shown - pose_from];
    pose_avatar(j);
    if (shown >= badge_from) draw_badge(j, shown, streak);
}

}  // namespace slot
