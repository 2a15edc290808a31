// Touch contacts from pointer messages, decoded by tcpint into the touch
// slots that the next hit_test reads.
#include "kit/kit.h"
#include "platform/platform.h"
#include "core/input.h"
#include "core/screen.h"
#include "core/frame_input.h"
#include "core/window_form.h"

namespace {

constexpr double touch_min_version = 6.2;

struct PointerMeaning {
    unsigned message;
    int contact;
    int update;
    int state;  // 1 down, 0 up, 2 a move that leaves `down` as it is
};
constexpr PointerMeaning pointer_meanings[] = {
    {WM_POINTERDOWN, 1, 0, 1},       {WM_NCPOINTERDOWN, 1, 0, 1},
    {WM_POINTERUPDATE, 1, 1, 2},     {WM_NCPOINTERUPDATE, 1, 1, 2},
    {WM_POINTERUP, 0, 0, 0},         {WM_NCPOINTERUP, 0, 0, 0},
    {WM_POINTERLEAVE, 0, 0, 0},      {WM_POINTERCAPTURECHANGED, 0, 0, 0},
};

// The highest slot already holding the contact, else the lowest free one;
// -1 when every slot is taken (an eleventh contact is ignored).
int slot_for(int id) {
    core::TouchSlot* slots = core::frame_input.touch_slots;
    for (int i = core::touch_slot_count - 1; i >= 0; --i)
        if (slots[i].id == id) return i;
    for (int i = 0; i < core::touch_slot_count; ++i)
        if (slots[i].down == 0) return i;
    return -1;
}

}  // namespace

void on_pointer_message(unsigned message, uintptr_t wParam) {
    if (core::window_form.os_version < touch_min_version || core::window_form.touch_lib_state != 2) return;
    const PointerMeaning* meaning = nullptr;
    for (const PointerMeaning& m : pointer_meanings)
        if (m.message == message) meaning = &m;
    if (!meaning) return;

    int id = 0;
    int px = 0;
    int py = 0;
    tcpint(meaning->contact, meaning->update, wParam, &id, &px, &py);
    if (id == 0) return;
    const int i = slot_for(id);
    if (i < 0) return;
    // In the framed window the contact's screen position is made relative to
    // the client area first; full screen covers the monitor from (0, 0).
    if (core::window_form.window_mode <= 0) {
        POINT point{px, py};
        ScreenToClient(GetMainWindowHandle(), &point);
        px = point.x;
        py = point.y;
    }
    core::TouchSlot& slot = core::frame_input.touch_slots[i];
    slot.id = id;
    slot.x = static_cast<int>(px * core::screen.scale_x);
    slot.y = static_cast<int>(py * core::screen.scale_y);
    if (meaning->state != 2) slot.down = meaning->state;
}
