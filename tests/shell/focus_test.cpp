// The keyboard's focus through the real game: the arrow keys walk a frame
// over the controls of the hub and its panels, and Enter presses the control
// under it as a click would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "avatar/avatar_state.h"
#include "core/codes.h"
#include "core/focus.h"
#include "core/frame_input.h"
#include "media/media_state.h"
#include "options/options_state.h"
#include "quiz/quiz_state.h"
#include "core/scene_state.h"
#include "slot/slot_state.h"
#include "core/window_form.h"
#include "kit/kit_run.h"
#include "question_bank/question_bank_state.h"
#include "scenario_support.h"
#include "shell/shell_state.h"

namespace {

class Focus : public Scenario {
protected:
    void SetUp() override {
        start();
        reach_hub();
    }
    // A key tapped as the learner taps it, and the frames until it is let go.
    void key(const std::string& name) {
        tap(name);
        ASSERT_TRUE(run_frames(3));
    }
    // The frame around the focused control as drawn in frame `f`: the outer
    // dark line's rectangle, or an empty string when no frame was drawn.
    static std::string frame_drawn(int f) {
        std::vector<std::string> boxes;
        for (const std::string& line : trace_matching("DrawBox", {}, f))
            if (std::stoi(line.substr(0, line.find('\t'))) == f && trace_argument(line, 5) == "0")
                boxes.push_back(line);
        if (boxes.size() < 5) return "";
        const std::string& outer = boxes[boxes.size() - 5];
        return trace_argument(outer, 0) + " " + trace_argument(outer, 1) + " " + trace_argument(outer, 2) + " " +
               trace_argument(outer, 3);
    }
    static std::string last_frame_drawn() { return frame_drawn(frame()); }
    // The hub with every side button showing.
    static void show_side_buttons() {
        core::window_form.window_mode = window_mode::full;
        media::state.picture_shown = 1;
        media::state.picture_readied = 1;
        media::state.picture_enabled_total = 1;
        media::state.track_enabled_total = 2;
    }
};

TEST_F(Focus, ArrowsWalkTheHubRowsAndItsSideButtons) {
    show_side_buttons();
    const struct {
        const char* arrow;
        int code;
    } walk[] = {
        {"DOWN", 1},         // the first arrow shows the focus on the first row
        {"UP", 1},           // nothing above: it stays
        {"DOWN", 2},  {"DOWN", 3}, {"DOWN", 4}, {"DOWN", 5}, {"DOWN", 6},
        {"DOWN", hit::exit},
        {"DOWN", hit::exit}, // the side buttons lie too far aside
        {"RIGHT", 877}, {"RIGHT", 8}, {"UP", 88}, {"UP", 9},
        {"LEFT", 4},         // back to the row most level with it
    };
    for (const auto& step : walk) {
        key(step.arrow);
        EXPECT_EQ(core::focus.code, step.code) << step.arrow;
        EXPECT_TRUE(core::focus.shown);
        EXPECT_EQ(core::scene_state.menu_screen, menu::hub) << "arrows open nothing";
    }
}

// The frame goes round the control's highlight, over everything drawn that
// frame, and never past the screen's edge (the rows start left of it).
TEST_F(Focus, TheFrameIsDrawnLastAndInsideTheScreen) {
    EXPECT_EQ(count_trace("DrawBox", "0\t7\t161\t59"), 0) << "no frame before an arrow";
    key("DOWN");
    EXPECT_EQ(last_frame_drawn(), "0 7 161 59");
    const std::vector<std::string>& lines = kit::trace_lines();
    std::string last_draw;
    for (const std::string& line : lines)
        if (std::stoi(line.substr(0, line.find('\t'))) == frame() && line.find("\tDraw") != std::string::npos)
            last_draw = line;
    EXPECT_EQ(trace_argument(last_draw, 0), "4") << last_draw;
    EXPECT_EQ(trace_argument(last_draw, 2), "157") << "the frame's innermost line is the frame's last drawing";
}

TEST_F(Focus, EnterOpensTheFocusedRowAsAClickWould) {
    const std::string to_row_6[] = {"DOWN", "DOWN", "DOWN", "DOWN", "DOWN", "DOWN"};
    for (const std::string& arrow : to_row_6) key(arrow);
    ASSERT_EQ(core::focus.code, 6);
    const int clicks = count_trace("PlaySoundMem");
    tap("RETURN");
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(core::scene_state.menu_screen, menu::tip);
    EXPECT_EQ(count_trace("PlaySoundMem"), clicks + 1) << "the key click of the row";
    ASSERT_TRUE(run_frames(2));
    core::set_tip_active(0);  // what the tip card does when it ends
    ASSERT_TRUE(settle_hub());
    EXPECT_EQ(last_frame_drawn(), "0 217 161 269") << "back on the hub, the focus stands where it was";

    key("UP");
    ASSERT_EQ(core::focus.code, 5);
    key("RETURN");
    EXPECT_EQ(core::scene_state.menu_screen, menu::options);
    EXPECT_FALSE(core::focus.shown) << "another screen starts without the focus";
    ASSERT_TRUE(run_frames_until([] { return options::state.options_slide == 16; }, 60));
    EXPECT_EQ(last_frame_drawn(), "");

    // The options: the first arrow shows the focus on row 0's left arrow, the
    // next one moves it to the right arrow; Enter raises the effect volume.
    key("RIGHT");
    EXPECT_EQ(core::focus.code, 11);
    key("RIGHT");
    EXPECT_EQ(core::focus.code, 12);
    EXPECT_EQ(last_frame_drawn(), "375 14 417 56");
    const int level = options::state.effect_volume_level;
    key("RETURN");
    EXPECT_EQ(options::state.effect_volume_level, level + 1);
    EXPECT_EQ(options::state.options_state, 0) << "Enter on the focus does not close the options";
    key("NUMPADENTER");
    EXPECT_EQ(options::state.effect_volume_level, level + 2);
}

// Rows without a right arrow are stepped over, and so are the right arrows
// of rows 8 and 9, which take presses but are not drawn; nothing beyond the
// last control in a direction.
TEST_F(Focus, ArrowsWalkTheOptionsArrows) {
    key("5");
    ASSERT_TRUE(run_frames_until([] { return options::state.options_slide == 16; }, 60));
    const struct {
        const char* arrow;
        int code;
    } walk[] = {
        {"DOWN", 11}, {"RIGHT", 12}, {"DOWN", 22}, {"DOWN", 32}, {"DOWN", 42}, {"DOWN", 52},
        {"DOWN", 72},  // row 5 has only its left arrow
        {"LEFT", 71}, {"UP", 61}, {"LEFT", 61}, {"UP", 51}, {"UP", 41},
        {"RIGHT", 42}, {"DOWN", 52}, {"DOWN", 72}, {"DOWN", 82},
        {"DOWN", 91}, {"DOWN", 95}, {"DOWN", 95},
    };
    for (const auto& step : walk) {
        key(step.arrow);
        EXPECT_EQ(core::focus.code, step.code) << step.arrow;
    }
}

// A set weight's plus button under the focus: Enter raises the weight, where
// Enter as a key would close the panel.
TEST_F(Focus, EnterOnTheSetPanelPressesTheButtonNotThePanel) {
    key("4");
    ASSERT_TRUE(run_frames_until([] { return quiz::state.open_progress == 20; }, 60));
    key("RIGHT");
    key("RIGHT");
    ASSERT_EQ(core::focus.code, 1012);
    const int weight = question_bank::state.set_weight[0];
    key("RETURN");
    EXPECT_EQ(question_bank::state.set_weight[0], weight + 1);
    EXPECT_EQ(quiz::state.set_panel_closing, 0);
    key("SPACE");
    EXPECT_EQ(quiz::state.set_panel_closing, 1) << "other keys keep their meaning";
    EXPECT_FALSE(core::focus.shown);
}

// The pointer or another key takes over: the focus hides, Enter is a key
// again (on the hub it does nothing), and the next arrow brings the focus
// back where it stood.
TEST_F(Focus, PointerAndOtherKeysHideIt) {
    const struct {
        const char* what;
        const char* script;
    } takeovers[] = {
        {"mouse moved", "0 move 500 300\n"},
        {"mouse pressed", "0 press\n1 release\n"},
        {"finger down", "0 touch down 1 600 500\n1 touch up 1 600 500\n"},
        {"another key", "0 down 7\n1 up 7\n"},
    };
    for (const auto& c : takeovers) {
        SCOPED_TRACE(c.what);
        start();
        reach_hub();
        key("DOWN");
        key("DOWN");
        ASSERT_EQ(core::focus.code, 2);
        script_from_next_frame(c.script);
        ASSERT_TRUE(run_frames(1));
        EXPECT_FALSE(core::focus.shown);
        EXPECT_EQ(last_frame_drawn(), "");
    }

    start();
    reach_hub();
    key("DOWN");
    key("DOWN");
    script_from_next_frame("0 move 500 300\n");
    ASSERT_TRUE(run_frames(1));
    key("RETURN");
    EXPECT_EQ(core::scene_state.menu_screen, menu::hub);
    key("LEFT");
    EXPECT_EQ(core::focus.code, 2);
    EXPECT_EQ(last_frame_drawn(), "0 49 161 101");
}

// As a row clicked and held: the pad leaves, and the game starts once Enter
// is let go.
TEST_F(Focus, EnterHeldOnTheGameRowStartsTheGameOnRelease) {
    slot::state.coins = 5;
    key("DOWN");
    ASSERT_EQ(core::focus.code, 1);
    script_from_next_frame("0 down RETURN\n40 up RETURN\n");
    ASSERT_TRUE(run_frames(30));
    EXPECT_EQ(core::scene_state.menu_screen, menu::game);
    EXPECT_EQ(quiz::state.hub_slide, 0);
    EXPECT_EQ(core::scene_state.scene, scene_code::hub) << "the row is still held";
    ASSERT_TRUE(run_frames(12));
    EXPECT_EQ(core::scene_state.scene, scene_code::first_question);
    EXPECT_FALSE(core::focus.shown);
}

// A purchase closes the shop: the focus leaves with it rather than stay
// framed over the panel sliding away.
TEST_F(Focus, APurchaseTakesTheFocusAway) {
    key("3");
    ASSERT_TRUE(run_frames_until([] { return avatar::state.shop_slide == 16; }, 60));
    avatar::state.stock[0] = 1;
    slot::state.coins = 100;
    key("DOWN");
    ASSERT_EQ(core::focus.code, 11);
    key("RETURN");
    EXPECT_EQ(slot::state.coins, 0);
    EXPECT_EQ(avatar::state.shop_closing, 1);
    EXPECT_FALSE(core::focus.shown);
    EXPECT_EQ(last_frame_drawn(), "");
}

TEST_F(Focus, EnterWithoutTheFocusLeavesTheHubAsItWas) {
    key("RETURN");
    EXPECT_EQ(core::scene_state.menu_screen, menu::hub);
    EXPECT_FALSE(core::focus.shown);
    EXPECT_EQ(core::scene_state.scene, scene_code::hub);
}

}  // namespace
