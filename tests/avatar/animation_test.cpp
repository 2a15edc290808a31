// The stage avatar through the real program: it rises into view, cheers,
// shoots on the frame the reel's slide-back hits, is knocked back, ducks
// for panels, blinks, bobs its head to a song and holds up tip cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "avatar_support.h"
#include "core/assets.h"
#include "avatar/avatar_state.h"
#include "question_bank/question_bank_state.h"
#include "core/scene_state.h"
#include "shell/shell_state.h"
#include "slot/slot_state.h"
#include "core/stage_cover.h"

namespace {

namespace act = avatar::action;

class Animation : public AvatarGame {};

// The frames from `from` on in which the avatar was drawn with face frame f.
std::vector<int> face_frames(int f, int from) {
    return frames_of("DrawRotaGraph2F", {"system/face.png#" + std::to_string(f)}, from);
}

TEST_F(Animation, TheAvatarRisesIntoViewInStepsOfFifty) {
    avatar::state.ground_y = 650;
    std::vector<double> ground;
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(run_frames(1));
        ground.push_back(avatar::state.ground_y);
    }
    EXPECT_EQ(ground, (std::vector<double>{600, 550, 500, 450, 436, 436}));
}

TEST_F(Animation, NearTheRightEdgeTheNextChoiceIsAStrollBack) {
    hold_still(460, 1);
    avatar::state.idle_timer = 80;
    const int frame = shell::state.frame_count;
    ASSERT_TRUE(run_frames(1));
    const avatar::State& a = avatar::state;
    EXPECT_EQ(a.avatar_state, act::stroll);
    EXPECT_GE(a.idle_timer, 25);
    EXPECT_LE(a.idle_timer, 70);
    EXPECT_EQ(a.avatar_pose.facing, -1);
    EXPECT_DOUBLE_EQ(a.avatar_x, 457);
    EXPECT_EQ(count_trace("DrawRotaGraph2F", "system/torso1.png#0", frame), 1);
}

TEST_F(Animation, ASlowRightAnswerCheersWithAHop) {
    start_game_by_key();
    hold_still(200, 1);
    answer(true, false);
    const int frame = shell::state.frame_count;
    int cheering = 0;
    double highest = 1000;
    for (int i = 0; i < 100 && (cheering == 0 || avatar::state.avatar_state == act::cheer); ++i) {
        ASSERT_TRUE(run_frames(1));
        if (avatar::state.avatar_state != act::cheer) continue;
        ++cheering;
        highest = std::min(highest, avatar::state.avatar_pose.origin_y);
    }
    EXPECT_EQ(cheering, 30);
    EXPECT_DOUBLE_EQ(highest, 436 - 84.5);
    EXPECT_EQ(avatar::state.correct_cheer, 0);
    EXPECT_EQ(count_trace("PlaySoundMem", "system/kougeki.wav", frame), 1);
    EXPECT_FALSE(face_frames(3, frame).empty());
}

// The gun fires on the frame the reel's slide-back reaches its hit frame:
// the flash shows three frames of each of its three pictures from there.
TEST_F(Animation, AQuickRightAnswerFiresOnTheFrameTheSlideHits) {
    start_game_by_key();
    hold_still(200, 1);
    const int start = shell::state.frame_count;
    answer(true, true);
    int hit = -1;
    for (int i = 0; i < 40 && hit < 0; ++i) {
        ASSERT_TRUE(run_frames(1));
        if (slot::state.slide_frame == 3) hit = shell::state.frame_count - 1;
    }
    ASSERT_GE(hit, 0);
    const avatar::State& a = avatar::state;
    EXPECT_EQ(a.avatar_state, act::shot);
    EXPECT_DOUBLE_EQ(a.muzzle_point.x, a.avatar_pose.origin_x);
    EXPECT_DOUBLE_EQ(a.muzzle_point.y, a.avatar_pose.origin_y);
    EXPECT_EQ(a.pet_state, avatar::pet_move::spin);
    ASSERT_TRUE(run_frames(12));
    for (int f = 0; f < 3; ++f)
        EXPECT_EQ(frames_of("DrawRotaGraph2F", {"system/gunflash.png#" + std::to_string(f)}, start),
                  (std::vector<int>{hit + 3 * f, hit + 3 * f + 1, hit + 3 * f + 2}))
            << f;
    EXPECT_EQ(count_trace("PlaySoundMem", "system/gun.wav", start), 1);
    // The shot ends, clears the assist and lets the slide go idle.
    ASSERT_TRUE(run_frames_until([] { return slot::state.assist == 0; }, 40));
    EXPECT_EQ(a.flash_timer, 0);
    ASSERT_TRUE(run_frames(1));
    EXPECT_NE(a.avatar_state, act::shot);
    EXPECT_EQ(slot::state.slide_active, 0);
}

// Each quick right answer slides the reel it stopped, the third one too:
// the shot of the second answer clears the assist before the third.
TEST_F(Animation, EveryQuickRightAnswerSlidesItsReelTheLastOneToo) {
    uniform_strips(5, 5, 5);
    start_game_by_key();
    for (int reel = 0; reel < 3; ++reel) {
        const int frame = shell::state.frame_count;
        answer(true, true);
        ASSERT_TRUE(run_frames_until([] { return slot::state.slide_frame >= 3; }, 30)) << reel;
        EXPECT_EQ(slot::state.slide_reel, reel);
        const std::vector<std::string> flash = trace_matching("DrawRotaGraph2", {"system/hit002x7.png#0"}, frame);
        ASSERT_FALSE(flash.empty()) << reel;
        EXPECT_EQ(trace_argument(flash[0], 0), std::to_string(240 * reel + 52));
        if (reel < 2) {
            ASSERT_TRUE(question_ready());
        }
    }
    EXPECT_EQ(core::scene_state.scene, 3);
}

TEST_F(Animation, AShotWithoutItsHitMomentFiresNoFlashAndStillEnds) {
    hold_still(200, 1);
    const int frame = shell::state.frame_count;
    slot::state.assist = 1;  // no reel slides in the hub, so no hit moment comes
    ASSERT_TRUE(run_frames_until([] { return slot::state.assist == 0; }, 60));
    EXPECT_EQ(count_trace("DrawRotaGraph2F", "system/gunflash.png#0", frame), 0);
    // A hit moment raised later waits for the next shot and fires on its first frame.
    avatar::state.hit_moment = 1;
    ASSERT_TRUE(run_frames(5));
    EXPECT_EQ(avatar::state.hit_moment, 1);
    const int next = shell::state.frame_count;
    slot::state.assist = 1;
    ASSERT_TRUE(run_frames(3));
    EXPECT_EQ(frames_of("DrawRotaGraph2F", {"system/gunflash.png#0"}, next),
              (std::vector<int>{next, next + 1, next + 2}));
    EXPECT_EQ(avatar::state.hit_moment, 0);
}

TEST_F(Animation, AQuickAnswerDuringAShotDoesNotRestartIt) {
    hold_still(200, 1);
    slot::state.assist = 1;
    ASSERT_TRUE(run_frames(10));
    const int phase = avatar::state.anim_phase;
    const int held = avatar::state.hold_count;
    avatar::state.correct_cheer = 1;  // a second quick right answer
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(avatar::state.avatar_state, act::shot);
    EXPECT_EQ(avatar::state.anim_phase, phase);
    EXPECT_EQ(avatar::state.hold_count, held + 1);
    EXPECT_EQ(avatar::state.correct_cheer, 0);
}

// Pushed away from the blow for the 20 frames of the knock-back: 1.5 px a
// frame against the way it faces, 2.2 px a frame with it.
TEST_F(Animation, AWrongAnswerOrAStrayClickKnocksTheAvatarBack) {
    start_game_by_key();
    struct Blow {
        bool stray_click;
        int knock_dir;
        double end_x;
    };
    for (const Blow b : {Blow{false, -1, 200 - 1.5 * 20}, Blow{true, 1, 200 + 2.2 * 20}}) {
        ASSERT_TRUE(question_ready());
        hold_still(200, 1);
        if (b.stray_click)
            click(100, 200);
        else
            tap(std::to_string(question_bank::state.correct_choice % 4 + 1));
        int knocked = 0;
        double last_x = 0;
        for (int i = 0; i < 60 && (knocked == 0 || avatar::state.avatar_state == act::knock_back); ++i) {
            ASSERT_TRUE(run_frames(1));
            if (avatar::state.avatar_state != act::knock_back) continue;
            ++knocked;
            last_x = avatar::state.avatar_x;
            EXPECT_EQ(avatar::state.knock_dir, b.knock_dir);
        }
        EXPECT_EQ(knocked, 20) << b.stray_click;
        EXPECT_NEAR(last_x, b.end_x, 1e-9) << b.stray_click;
    }
}

TEST_F(Animation, APanelDucksTheAvatarOutOfSightAndItRisesBack) {
    struct Rise {
        int assist;
        int frames;
    };
    for (const Rise r : {Rise{0, 10}, Rise{1, 5}}) {
        hold_still(200, 1);
        avatar::State& a = avatar::state;
        core::cover_stage();
        std::vector<int> sink;
        for (int i = 0; i < 5; ++i) {
            ASSERT_TRUE(run_frames(1));
            sink.push_back(a.sink_offset);
        }
        EXPECT_EQ(sink, (std::vector<int>{40, 80, 120, 160, 200}));
        const int frame = shell::state.frame_count;
        const int phase = a.anim_phase;
        ASSERT_TRUE(run_frames(10));
        EXPECT_EQ(count_trace("DrawRotaGraph2F", "system/torso1.png#0", frame), 0);
        EXPECT_EQ(a.anim_phase, phase);
        core::uncover_stage();
        slot::state.assist = r.assist;
        ASSERT_TRUE(run_frames(r.frames - 1));
        EXPECT_GT(a.sink_offset, 0) << r.assist;
        ASSERT_TRUE(run_frames(1));
        EXPECT_EQ(a.sink_offset, 0) << r.assist;
        slot::state.assist = 0;
    }
}

// Frame 1 of the face stays after a blink until something else sets it.
TEST_F(Animation, TheFirstBlinkComesOnTheTenthFrame) {
    hold_still(200, 1);
    avatar::state.blink_timer = 0;
    avatar::state.avatar_pose.face_frame = 0;
    const int frame = shell::state.frame_count;
    ASSERT_TRUE(run_frames(20));
    std::vector<int> open;
    for (int f = 0; f < 9; ++f) open.push_back(frame + f);
    EXPECT_EQ(face_frames(0, frame), open);
    EXPECT_EQ(face_frames(1, frame).front(), frame + 9);
    EXPECT_EQ(face_frames(2, frame), (std::vector<int>{frame + 11, frame + 12, frame + 13}));
    // The next blink comes 120 to 270 frames after this one began.
    EXPECT_GE(avatar::state.blink_timer, -250);
    EXPECT_LE(avatar::state.blink_timer, -100);
}

// A note bobs the head for 40 frames with the mouth open from its 7th; a
// note past that point goes back to frame 8, keeping the mouth open.
TEST_F(Animation, RapidNotesKeepTheMouthOpen) {
    hold_still(200, 1);
    avatar::State& a = avatar::state;
    a.blink_timer = -1000;
    const int frame = shell::state.frame_count;
    a.sing_timer = 1;
    ASSERT_TRUE(run_frames(10));
    a.sing_timer = 1;
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(a.sing_frame, 8);
    ASSERT_TRUE(run_frames(40));
    EXPECT_EQ(a.sing_timer, 0);
    EXPECT_DOUBLE_EQ(a.sing_tilt, 0);
    std::vector<int> open;
    for (int f : face_frames(4, frame)) open.push_back(f - frame);
    ASSERT_EQ(open.size(), 11u);
    EXPECT_EQ(open.front(), 6);
    EXPECT_EQ(open.back(), 16);
}

TEST_F(Animation, TipRequestsShowTheCardsInTurn) {
    avatar::State& a = avatar::state;
    std::vector<int> shown;
    for (int request = 0; request < 4; ++request) {
        a.tip_one_shot = 0;
        a.menu_walk_request = 1;
        ASSERT_TRUE(run_frames(2));
        shown.push_back(a.tip_index);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 1}));
    EXPECT_EQ(a.avatar_state, act::tip_card);
    EXPECT_GT(a.tip_w, 10);
    EXPECT_GT(a.tip_h, 10);
}

// The avatar walks to the corner at x 100..108, turns to the stage, raises
// the card and offers the tip until the request ends.
TEST_F(Animation, TheTipWalkEndsWithTheCardRaised) {
    hold_still(300, 1);
    avatar::State& a = avatar::state;
    a.menu_walk_request = 1;
    ASSERT_TRUE(run_frames_until([] { return avatar::state.tip_offer == 1; }, 60));
    EXPECT_GE(a.avatar_x, 100 - 1);
    EXPECT_LE(a.avatar_x, 108);
    EXPECT_EQ(a.avatar_pose.facing, 1);
    ASSERT_TRUE(run_frames(20));
    EXPECT_EQ(a.shot_count, 10);
    const double x = a.avatar_x;
    ASSERT_TRUE(run_frames(10));
    EXPECT_DOUBLE_EQ(a.avatar_x, x);  // the card is up: it stands still
    EXPECT_EQ(a.tip_offer, 1);
    a.menu_walk_request = 0;
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(a.tip_offer, 0);
    ASSERT_TRUE(run_frames_until([] { return avatar::state.avatar_state != act::tip_card; }, 50));
}

}  // namespace
