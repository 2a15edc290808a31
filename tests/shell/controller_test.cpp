// A game controller through the real game: a virtual controller (SDL's
// virtual joystick, mapped as a game controller) plugged into the headless
// game presses the keys its buttons stand for.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "core/codes.h"
#include "media/media_state.h"
#include "core/focus.h"
#include "options/options_state.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "core/frame_input.h"
#include "core/scene_state.h"
#include "kit/kit.h"
#include "kit/page_keys.h"
#include "scenario_support.h"

namespace {

class Controller : public Scenario {
protected:
    void SetUp() override { start(); }
    void TearDown() override { unplug(); }

    // A controller with every standard button, plugged in; the game takes it
    // up on its next frame.
    void plug_in() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        // Every button and axis, numbered as the controller's own buttons and axes.
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.name = "Test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        pad = SDL_JoystickOpen(index);
        ASSERT_NE(pad, nullptr) << SDL_GetError();
        ASSERT_TRUE(run_frames(1));
    }
    void unplug() {
        if (!pad) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
        SDL_JoystickClose(pad);
        pad = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
    void hold(SDL_GameControllerButton button, bool down) {
        ASSERT_EQ(SDL_JoystickSetVirtualButton(pad, button, down ? SDL_PRESSED : SDL_RELEASED), 0);
    }
    // Held for `frames` frames, then let go. A frame reads the controller at
    // its end, so the game sees a change from the frame after.
    void press(SDL_GameControllerButton button, int frames = 2) {
        hold(button, true);
        ASSERT_TRUE(run_frames(frames));
        hold(button, false);
        ASSERT_TRUE(run_frames(2));
    }
    static bool key_down(int dik) { return core::frame_input.key_state[dik] != 0; }

    SDL_Joystick* pad = nullptr;
};

// Each button holds its key down for as long as it is held, and only its key.
TEST_F(Controller, ButtonsHoldTheirKeys) {
    plug_in();
    const struct {
        SDL_GameControllerButton button;
        int dik;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_A, DIK_1},          {SDL_CONTROLLER_BUTTON_B, DIK_2},
        {SDL_CONTROLLER_BUTTON_X, DIK_3},          {SDL_CONTROLLER_BUTTON_Y, DIK_4},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, DIK_UP},   {SDL_CONTROLLER_BUTTON_DPAD_DOWN, DIK_DOWN},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, DIK_LEFT}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, DIK_RIGHT},
        {SDL_CONTROLLER_BUTTON_START, DIK_RETURN}, {SDL_CONTROLLER_BUTTON_BACK, DIK_BACK},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, DIK_PRIOR}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, DIK_NEXT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.button));
        hold(c.button, true);
        ASSERT_TRUE(run_frames(2));
        EXPECT_TRUE(key_down(c.dik));
        int others = 0;
        for (int k = 0; k < 256; ++k) others += k != c.dik && key_down(k);
        EXPECT_EQ(others, 0);
        hold(c.button, false);
        ASSERT_TRUE(run_frames(2));
        EXPECT_FALSE(key_down(c.dik));
    }
}

// The whole road with the controller alone: start leaves the title, south
// opens the hub's first row (a game), the button of the right answer's row
// answers it, and back opens the exit row.
TEST_F(Controller, PlaysAQuestionAndOpensHubRows) {
    plug_in();
    ASSERT_TRUE(run_frames_until([] { return quiz::state.title_picture_counter >= 17; }, 400));
    press(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(settle_hub());
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(run_frames_until([] { return core::scene_state.scene == scene_code::first_question; }, 100));
    ASSERT_TRUE(question_ready());

    constexpr SDL_GameControllerButton rows[] = {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B,
                                                 SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y};
    const int correct = question_bank::state.correct_choice;
    ASSERT_GE(correct, 1);
    ASSERT_LE(correct, 4);
    press(rows[correct - 1]);
    EXPECT_EQ(core::scene_state.scene, scene_code::second_question) << "a right answer moves on to the next reel";
    EXPECT_EQ(core::scene_state.answer_pending, 0);
}

// The d-pad walks the hub's rows and the options as the arrow keys do, and
// start presses the control under the focus: the tips row, the options row,
// and an option's arrow.
TEST_F(Controller, DpadAndStartReachEveryHubRowAndChangeAnOption) {
    plug_in();
    reach_hub();
    for (int row = 1; row <= 6; ++row) press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_EQ(core::focus.code, 6);
    press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(core::scene_state.menu_screen, menu::tip);
    core::set_tip_active(0);  // what the tip card does when it ends
    ASSERT_TRUE(settle_hub());

    press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    ASSERT_EQ(core::focus.code, 5);
    press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(core::scene_state.menu_screen, menu::options);
    ASSERT_TRUE(run_frames_until([] { return options::state.options_slide == 16; }, 60));
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    ASSERT_EQ(core::focus.code, 12);
    const int level = options::state.effect_volume_level;
    press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(options::state.effect_volume_level, level + 1);
    EXPECT_EQ(core::scene_state.menu_screen, menu::options) << "start on the focus does not close the options";
}

TEST_F(Controller, BackOpensTheExitRowAndShouldersStepTracks) {
    plug_in();
    reach_hub();
    media::state.track_enabled_total = 2;
    press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1);
    EXPECT_EQ(core::scene_state.menu_screen, menu::next_track);
    ASSERT_TRUE(settle_hub());
    press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1);
    EXPECT_EQ(core::scene_state.menu_screen, menu::previous_track);
    ASSERT_TRUE(settle_hub());
    press(SDL_CONTROLLER_BUTTON_BACK, 1);
    EXPECT_EQ(core::scene_state.menu_screen, menu::exit);
}

// Pulled out while a button is held, the controller lets go of its key; one
// plugged in later works at once.
TEST_F(Controller, HotPlugging) {
    ASSERT_TRUE(run_frames(1));
    plug_in();
    hold(SDL_CONTROLLER_BUTTON_Y, true);
    ASSERT_TRUE(run_frames(2));
    ASSERT_TRUE(key_down(DIK_4));
    unplug();
    ASSERT_TRUE(run_frames(2));
    EXPECT_FALSE(key_down(DIK_4));

    plug_in();
    hold(SDL_CONTROLLER_BUTTON_X, true);
    ASSERT_TRUE(run_frames(2));
    EXPECT_TRUE(key_down(DIK_3));
}

}  // namespace
