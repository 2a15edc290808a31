// All input reaches the screens through here: the key table of the frame,
// the answer keys, the pointer (mouse, or touch when a contact is down)
// against each screen's hit regions, and the two feedback sounds.
#pragma once

#include "core/codes.h"
#include "kit/kit_run.h"

// 1 while any key of the answer set is down (digits, keypad, Enter, Space,
// Tab, Backspace, - / . and the keypad operators).
int any_answer_key();
// n = 1..6: main-row or keypad digit n down, or hit_code = n; n = 12:
// Backspace down or hit_code = 12; else 0.
int choice_input(int n);

// Sets hit_code for this frame (and hover_rect, shot_x, pitch_pos and
// quit_requested as the regions say).
void hit_test(int screen);

// flag 1 requests the sound; flag 0 (once per frame from the main loop)
// plays a pending request. At most one sounds in six frames.
void request_key_click(int flag);
void request_confirm_sound(int flag);

// Each touch the kit reports goes into touch_slots (handed to the kit with
// kit::on_touch at start-up).
void on_touch_contact(const kit::TouchContact& contact);
