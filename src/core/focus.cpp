// The focus's keys, read once a frame before any screen reads the key table.
#include "core/focus.h"

#include "core/input.h"
#include "kit/kit.h"

namespace core {

Focus focus;

namespace {

struct ArrowKey {
    int dik;
    FocusStep step;
};
constexpr ArrowKey arrow_keys[] = {
    {DIK_UP, FocusStep::up},
    {DIK_DOWN, FocusStep::down},
    {DIK_LEFT, FocusStep::left},
    {DIK_RIGHT, FocusStep::right},
};
static_assert(sizeof arrow_keys / sizeof arrow_keys[0] == sizeof Focus::arrows_down);

bool key_down(int dik) { return frame_input.key_state[dik] != 0; }

// The first arrow that went down since the last frame; one step a press.
FocusStep read_arrows(Focus& f) {
    FocusStep step = FocusStep::none;
    for (int i = 0; i < static_cast<int>(sizeof arrow_keys / sizeof arrow_keys[0]); ++i) {
        const bool down = key_down(arrow_keys[i].dik);
        if (down && !f.arrows_down[i] && step == FocusStep::none) step = arrow_keys[i].step;
        f.arrows_down[i] = down;
    }
    return step;
}

// The mouse moved or pressed, or a finger touches: the pointer takes over.
bool pointer_stirred(const Focus& f) {
    if (GetMouseInput() & MOUSE_INPUT_LEFT) return true;
    int x = 0;
    int y = 0;
    GetMousePoint(&x, &y);
    if (x != f.mouse_x || y != f.mouse_y) return true;
    for (const TouchSlot& t : frame_input.touch_slots)
        if (t.down == 1) return true;
    return false;
}

}  // namespace

void read_focus_keys() {
    Focus& f = focus;
    f.placed_before = f.placed;
    f.placed = false;
    f.step = read_arrows(f);

    const bool enter = key_down(DIK_RETURN) || key_down(DIK_NUMPADENTER);
    if (!enter) f.enter_taken = false;
    else if (!f.enter_down && f.shown && f.placed_before) f.enter_taken = true;
    f.enter_down = enter;
    // Enter on the focus is a press of the control, not a key: the screens
    // would otherwise read it as an answer key and close or pass.
    if (f.enter_taken) {
        frame_input.key_state[DIK_RETURN] = 0;
        frame_input.key_state[DIK_NUMPADENTER] = 0;
    }

    const bool other_key = any_answer_key() != 0;
    if (f.shown && ((other_key && !f.other_key_down) || pointer_stirred(f))) f.shown = false;
    f.other_key_down = other_key;
}

void drop_focus() { focus.shown = false; }

void reset_focus() { focus = Focus{}; }

}  // namespace core
