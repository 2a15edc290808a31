#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/media_state.h"
#include "shell/game_reset.h"
#include "core/scene_state.h"
#include "shell/shell_state.h"
#include "slot/hud.h"
#include "slot/slot_state.h"
#include "slot_support.h"

namespace {

// Blink levels over one 40-frame cycle, as runs of (frames, level).
struct Run {
    int frames;
    int level;
};
std::vector<int> expand(std::initializer_list<Run> runs) {
    std::vector<int> levels;
    for (const Run& r : runs) levels.insert(levels.end(), r.frames, r.level);
    return levels;
}

// While paid every lamp blinks in step: stop buttons and power lamps on one
// cycle, the pay-line lamps on their own.
TEST(Lamps, BlinkCyclesWhilePaid) {
    shell::reset_game();
    slot::State& m = slot::state;
    m.paid = 1;
    const std::vector<int> button = expand({{9, 1}, {4, 4}, {22, 8}, {4, 4}, {1, 1}});
    const std::vector<int> line = expand({{4, 0}, {5, 4}, {5, 8}, {16, 12}, {5, 8}, {4, 4}, {1, 0}});
    for (int frame = 0; frame < 80; ++frame) {
        slot::lamp_banks();
        const size_t i = static_cast<size_t>(frame % 40);
        for (const slot::Lamp& l : m.stop_lamp) EXPECT_EQ(l.level, button[i]) << frame;
        for (const slot::Lamp& l : m.power_lamp) EXPECT_EQ(l.level, button[i]) << frame;
        for (const slot::Lamp& l : m.line_lamp) EXPECT_EQ(l.level, line[i]) << frame;
    }
}

TEST(Lamps, NormalModeFollowsTheGame) {
    shell::reset_game();
    slot::State& m = slot::state;
    core::scene_state.scene = 1;  // reel 0 stopped
    m.power = 2;
    m.bet_lamps = 3;
    for (int frame = 0; frame < 10; ++frame) slot::lamp_banks();
    EXPECT_EQ(m.stop_lamp[0].level, 0);
    EXPECT_EQ(m.stop_lamp[1].level, 8);
    EXPECT_EQ(m.stop_lamp[2].level, 8);
    EXPECT_EQ(m.power_lamp[0].level, 0);
    EXPECT_EQ(m.power_lamp[1].level, 0);
    EXPECT_EQ(m.power_lamp[2].level, 8);
    EXPECT_EQ(m.power_lamp[3].level, 8);
    for (const slot::Lamp& l : m.line_lamp) EXPECT_EQ(l.level, 8);
    m.bet_lamps = 1;  // only the middle line stays lit
    for (int frame = 0; frame < 3; ++frame) slot::lamp_banks();
    EXPECT_EQ(m.line_lamp[0].level, 5);
    EXPECT_EQ(m.line_lamp[1].level, 8);
}

TEST(LedRing, PhasesRestartWithEachModeAndWrap) {
    shell::reset_game();
    slot::State& m = slot::state;
    for (int frame = 0; frame < 3; ++frame) slot::led_ring(2);
    EXPECT_EQ(m.led_phase[3], -44 + 3 + 3);  // 48 + 3 passed 44: it starts again at -44
    slot::led_ring(3);
    const int after_one_frame[] = {-54, 43, -18, -32, 42, 30, 18, 6};
    for (int i = 0; i < slot::led_count; ++i) EXPECT_EQ(m.led_phase[i], after_one_frame[i]) << i;
    for (int frame = 0; frame < 79; ++frame) slot::led_ring(1);
    EXPECT_EQ(m.led_phase[0], 0);  // mode 1 runs a 79-frame cycle: 1..39, -39..0
    EXPECT_EQ(m.led_speed, 1);
}

// In the hub with the media view on, the reels leave upwards in 20 frames
// when the player has any enabled track or picture, and come back in 20.
TEST(ReelArea, SlidesOutOfTheHubOnlyWithMedia) {
    const struct {
        const char* name;
        int tracks, pictures, view;
        bool leaves;
    } cases[] = {
        {"tracks", 3, 0, 1, true},           {"pictures only", 0, 2, 1, true},
        {"no media", 0, 0, 1, false},        {"media view off", 3, 2, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shell::reset_game();
        media::state.track_enabled_total = c.tracks;
        media::state.picture_enabled_total = c.pictures;
        slot::state.hub_media_view = c.view;
        core::scene_state.scene = 5;
        for (int frame = 0; frame < 19; ++frame) slot::reel_area_slide();
        EXPECT_EQ(slot::state.reel_area_offset, c.leaves ? -1140 : 0);
        slot::reel_area_slide();
        EXPECT_EQ(slot::state.reel_area_offset, c.leaves ? -1200 : 0);
        slot::reel_area_slide();
        EXPECT_EQ(slot::state.reel_area_offset, c.leaves ? -1200 : 0);
        core::scene_state.scene = 0;
        for (int frame = 0; frame < 20; ++frame) slot::reel_area_slide();
        EXPECT_EQ(slot::state.reel_area_offset, 0);
    }
}

TEST_F(SlotGame, LedRingDrawsItsPhaseFrames) {
    // the hub runs mode 1; LED 0 (frame = |phase| / 6) and LED 4 (|phase| / 7)
    const int frame = shell::state.frame_count;
    ASSERT_TRUE(run_frames(1));
    const slot::State& m = slot::state;
    EXPECT_EQ(count_in_frame("DrawGraph", "123\t-2\tsystem/ledlight.png#" + std::to_string(m.led_phase[0] / 6), frame), 1);
    EXPECT_EQ(count_in_frame("DrawGraph", "12\t298\tsystem/ledlight.png#" + std::to_string(std::abs(m.led_phase[4]) / 7), frame), 1);
}

// Reels 0 and 1 agree on every row: three riichi badges, 5 frames apart,
// each with its own sound; they fade once the result begins.
TEST_F(SlotGame, RiichiBadgesFiveFramesApart) {
    uniform_strips(4, 4, 5);
    start_game_by_key();
    answer(true, false);
    ASSERT_TRUE(question_ready());
    const int frame = shell::state.frame_count;
    answer(true, false);
    ASSERT_TRUE(run_frames(20));
    const std::vector<int> sounds = frames_of("PlaySoundMem", "system/riichi.wav", frame);
    ASSERT_EQ(sounds.size(), 3u);
    EXPECT_EQ(sounds[1] - sounds[0], 5);
    EXPECT_EQ(sounds[2] - sounds[1], 5);
    const int last = shell::state.frame_count - 1;
    for (int y : {180, 274, 368})
        EXPECT_EQ(count_in_frame("DrawRotaGraph2", "136\t" + std::to_string(y) + "\t90\t34", last), 1) << y;
    EXPECT_EQ(slot::state.score, 3);

    ASSERT_TRUE(question_ready());
    answer(true, false);
    ASSERT_EQ(core::scene_state.scene, 3);
    ASSERT_TRUE(run_frames(30));
    EXPECT_EQ(count_in_frame("DrawRotaGraph2", "90\t34", shell::state.frame_count - 1), 0);
    for (int lit : slot::state.row_lit) EXPECT_EQ(lit, 0);
    EXPECT_EQ(slot::state.score, 3);  // 4 4 5: no win after the reach
}

// A wrong answer shakes the cabinet for 17 frames and plays the hit sound once.
TEST_F(SlotGame, MissShake) {
    start_game_by_key();
    const int frame = shell::state.frame_count;
    answer(false, false);
    const std::vector<int> hits = frames_of("PlaySoundMem", "system/hit1.wav", frame);
    ASSERT_EQ(hits.size(), 1u);
    ASSERT_TRUE(run_frames(20));
    // stop button 0 (lit) at (316 + 2 x shake x, 465 + 2 x shake y)
    struct At {
        int x, y;
    };
    const At positions[] = {{320, 453}, {320, 453}, {320, 453}, {324, 459}, {324, 459}, {324, 459}, {318, 465},
                            {318, 465}, {318, 465}, {314, 471}, {314, 471}, {314, 471}, {316, 465}};
    for (int i = 0; i < 13; ++i) {
        const std::string at = std::to_string(positions[i].x) + "\t" + std::to_string(positions[i].y);
        EXPECT_EQ(count_in_frame("DrawGraph", at + "\tsystem/button01.png#2", hits[0] + i), 1) << i;
    }
    EXPECT_EQ(slot::state.shot_request, 0);
    EXPECT_EQ(slot::state.miss_shake_counter, 0);
}

}  // namespace
