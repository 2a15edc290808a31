// The input of the current frame: keys, touch contacts, the hit region under
// the pointer, the click and chime requests, and whether a screen blocks the
// hub's and the question's input this frame.
#pragma once

namespace core {

struct TouchSlot {
    int id = 0;    // contact id reported by the kit; 0 = free
    int x = 0;     // logical pixels
    int y = 0;
    int down = 0;  // 1 while the contact touches
};

struct Rect {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

constexpr int touch_slot_count = 10;

struct FrameInput {
    char key_state[256] = {};
    TouchSlot touch_slots[touch_slot_count];
    int hit_code = 0;
    Rect hover_rect;
    int shot_x = 0;
    int pitch_pos = 0;
    int hub_test_frames = 0;
    int click_request = 0;
    int click_lock = 0;            // 0..6
    int chime_request = 0;
    int chime_lock = 0;            // 0..6
    int input_blocked = 0;         // a screen holds the input; the main loop clears it each scene step
};

extern FrameInput frame_input;

// A screen that runs in front of the hub or the question holds their input
// for this frame.
void block_input();

// Each scene step starts with the input free.
void unblock_input();

// Where the avatar is hit from: a wrong answer's knock-back, the wind gag.
void set_shot_x(int x);

// A screen that reads a key as a press (the media screen: any answer key
// closes it like a press outside) sets the code the press would have had.
void set_hit_code(int code);

}  // namespace core
