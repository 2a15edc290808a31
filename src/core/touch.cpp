// Touch contacts from the kit, already in logical pixels, into the touch
// slots that the next hit_test reads.
#include "core/input.h"
#include "core/frame_input.h"

namespace {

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

void on_touch_contact(const kit::TouchContact& contact) {
    const int i = slot_for(contact.id);
    if (i < 0) return;
    core::TouchSlot& slot = core::frame_input.touch_slots[i];
    slot.id = contact.id;
    slot.x = contact.x;
    slot.y = contact.y;
    // A move leaves the contact as down or up as it was.
    if (contact.state != kit::TouchState::move) slot.down = contact.state == kit::TouchState::down ? 1 : 0;
}
