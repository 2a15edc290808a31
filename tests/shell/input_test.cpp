#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/kit_run.h"
#include "core/assets.h"
#include "core/codes.h"
#include "core/input.h"
#include "core/frame_input.h"
#include "support/game_test_support.h"

namespace {

class Input : public ::testing::Test {
protected:
    void SetUp() override { start_headless_kit(); }
    void keys(std::initializer_list<int> down) {
        for (char& k : core::frame_input.key_state) k = 0;
        for (int k : down) core::frame_input.key_state[k] = 1;
    }
};

TEST_F(Input, AnswerKeysAndChoices) {
    const struct {
        int key;
        bool answer;
        int choice;  // the n for which choice_input(n) holds, 0 for none
    } cases[] = {
        {DIK_1, true, 1},        {DIK_NUMPAD3, true, 3}, {DIK_6, true, 6},
        {DIK_NUMPAD6, true, 6},  {DIK_7, true, 0},       {DIK_0, true, 0},
        {DIK_RETURN, true, 0},   {DIK_SPACE, true, 0},   {DIK_DECIMAL, true, 0},
        {DIK_BACK, true, 12},    {DIK_ESCAPE, false, 0}, {DIK_LEFT, false, 0},
    };
    for (const auto& c : cases) {
        keys({c.key});
        EXPECT_EQ(any_answer_key(), c.answer ? 1 : 0) << c.key;
        for (int n : {1, 2, 3, 4, 5, 6, 12}) EXPECT_EQ(choice_input(n), n == c.choice ? 1 : 0) << c.key << " n " << n;
    }
    keys({});
    core::frame_input.hit_code = 4;
    EXPECT_EQ(choice_input(4), 1);
    EXPECT_EQ(any_answer_key(), 0);
    core::frame_input.hit_code = hit::exit;
    EXPECT_EQ(choice_input(hit::exit), 1);
}

TEST_F(Input, KeyClickAtMostOnceInSixFrames) {
    core::assets.key1_wav = core::assets.key2_wav = core::assets.key3_wav = 77;
    std::vector<int> played;
    for (int frame = 0; frame < 14; ++frame) {
        kit::begin_frame(frame);
        const int before = count_trace("PlaySoundMem");
        request_key_click(1);  // a key pressed every frame
        request_key_click(0);  // the main loop's flush
        if (count_trace("PlaySoundMem") > before) played.push_back(frame);
    }
    EXPECT_EQ(played, (std::vector<int>{0, 6, 12}));
}

TEST_F(Input, ConfirmationChimeHasItsOwnLock) {
    request_key_click(1);
    request_confirm_sound(1);
    request_confirm_sound(0);
    request_key_click(0);
    EXPECT_EQ(core::frame_input.chime_lock, 2);
    EXPECT_EQ(core::frame_input.click_lock, 2);
    request_confirm_sound(1);  // dropped while the lock runs
    EXPECT_EQ(core::frame_input.chime_request, 0);
}

class Touch : public Input {
protected:
    void SetUp() override {
        Input::SetUp();
        // The 960 x 540 stage shown full screen on a 1920 x 1080 desktop:
        // a touch's screen pixels halve.
        SetWindowSize(1920, 1080);
        kit::on_touch(on_touch_contact);
    }
    void TearDown() override { kit::on_touch(nullptr); }
    void touch(const std::string& lines) {
        ASSERT_TRUE(kit::load_input_script(lines));
        kit::begin_frame(frame++);
    }
    int frame = 0;
};

TEST_F(Touch, ContactsFillSlotsInLogicalPixels) {
    const core::TouchSlot* slots = core::frame_input.touch_slots;
    touch("0 touch down 1 200 100\n0 touch down 2 400 300\n");
    EXPECT_EQ(slots[0].id, 1);
    EXPECT_EQ(slots[0].x, 100);
    EXPECT_EQ(slots[0].y, 50);
    EXPECT_EQ(slots[0].down, 1);
    EXPECT_EQ(slots[1].id, 2);
    touch("1 touch move 2 600 500\n");
    EXPECT_EQ(slots[1].x, 300);
    EXPECT_EQ(slots[1].down, 1);
    touch("2 touch up 1 200 100\n");
    EXPECT_EQ(slots[0].down, 0);
    // The freed slot 0 is the lowest free one for a new contact.
    touch("3 touch down 3 20 20\n");
    EXPECT_EQ(slots[0].id, 3);
    EXPECT_EQ(slots[0].down, 1);
    EXPECT_EQ(slots[1].id, 2);
}

TEST_F(Touch, EleventhContactFindsNoSlot) {
    core::TouchSlot* slots = core::frame_input.touch_slots;
    for (int i = 0; i < core::touch_slot_count; ++i) slots[i] = {101 + i, i, i, 1};
    touch("0 touch down 4 200 200\n");
    for (int i = 0; i < core::touch_slot_count; ++i) {
        EXPECT_EQ(slots[i].id, 101 + i);
        EXPECT_EQ(slots[i].x, i);
    }
}

// A framed window dragged to 700 x 700 at (100, 40) shows the stage 700 x 394
// from y 153 of its client area, between black bands. A touch lands where
// the stage is drawn, as a click does; stretched over the whole client area
// it would land elsewhere everywhere but on the window's middle row.
TEST_F(Touch, InABandedWindowATouchLandsWhereTheStageIsDrawn) {
    SetWindowSize(700, 700);
    SetWindowPosition(100, 40);
    const core::TouchSlot& slot = core::frame_input.touch_slots[0];
    const struct {
        int screen_x, screen_y, x, y, hub_hit;
    } points[] = {
        {100, 193, 0, 0, hit::outside},         // the stage's top-left corner
        {450, 390, 480, 270, hit::outside},     // its middle
        {122, 485, 30, 400, hit::pitch_strip},  // the pitch strip, low on the left
        {173, 140, 100, -73, hit::outside},     // on the top band, over the menu
    };
    for (const auto& p : points) {
        const std::string at = " 1 " + std::to_string(p.screen_x) + " " + std::to_string(p.screen_y) + "\n";
        touch(std::to_string(frame) + " touch down" + at);
        EXPECT_EQ(slot.x, p.x) << p.screen_x << "," << p.screen_y;
        EXPECT_EQ(slot.y, p.y) << p.screen_x << "," << p.screen_y;
        EXPECT_EQ(slot.down, 1);
        hit_test(hit_screen::hub);
        EXPECT_EQ(core::frame_input.hit_code, p.hub_hit) << p.screen_x << "," << p.screen_y;
        touch(std::to_string(frame) + " touch up" + at);
        EXPECT_EQ(slot.down, 0);
    }
}

}  // namespace
