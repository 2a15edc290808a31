/*
 * Reads this frame's key states and hit code to tell whether any answer key is down and whether
 * choice 1..6 or exit was picked by key or click.
 */
#include "kit/kit.h"
#include "core/input.h"
#include "core/frame_input.h"

namespace {

// Any one of these held makes any_answer_key return 1, which the shop takes as a close.
constexpr int answer_keys[] = {
    DIK_BACK, DIK_MULTIPLY, DIK_TAB, DIK_SPACE,
    DIK_0, DIK_1, DIK_2, DIK_3, DIK_4, DIK_5, DIK_6, DIK_7, DIK_8, DIK_9,
    DIK_NUMPAD0, DIK_NUMPAD1, DIK_NUMPAD2, DIK_NUMPAD3, DIK_NUMPAD4,
    DIK_NUMPAD5, DIK_NUMPAD6, DIK_NUMPAD7, DIK_NUMPAD8, DIK_NUMPAD9,
    DIK_RETURN, DIK_NUMPADENTER, DIK_MINUS, DIK_SUBTRACT, DIK_SLASH, DIK_DIVIDE,
    DIK_PERIOD, DIK_DECIMAL, DIK_ADD,
};

// Main-row and keypad key of digits 1..6.
struct DigitKeys {
    int main_row;
    int keypad;
};
// Row 0 only keeps each index equal to its digit; choice_input never reads it.
constexpr DigitKeys digit_keys[7] = {
    {0, 0},
    {DIK_1, DIK_NUMPAD1}, {DIK_2, DIK_NUMPAD2}, {DIK_3, DIK_NUMPAD3},
    {DIK_4, DIK_NUMPAD4}, {DIK_5, DIK_NUMPAD5}, {DIK_6, DIK_NUMPAD6},
};

bool down(int key) { return core::frame_input.key_state[key] != 0; }

}  // namespace

int any_answer_key() {
    for (int key : answer_keys)
        if (down(key)) return 1;
    return 0;
}

int choice_input(int n) {
    if (n >= 1 && n <= 6)
        return down(digit_keys[n].main_row) || down(digit_keys[n].keypad) || core::frame_input.hit_code == n;
    // Exit answers to the backspace key as well as to its hit code.
    if (n == hit::exit) return down(DIK_BACK) || core::frame_input.hit_code == hit::exit;
    return 0;
}
