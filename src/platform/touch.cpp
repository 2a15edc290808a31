// The touch decoder: the kit already knows each contact's screen position,
// so the contact id it put into the pointer message is all we need.
#include <array>

#include "kit/kit_run.h"
#include "platform/platform.h"

namespace {

// The last position seen of each live contact, so that a lift reports
// where the finger left even when the kit has already forgotten it.
struct KnownContact {
    int id = 0;
    int x = 0;
    int y = 0;
};
constexpr int known_contact_slots = 16;
std::array<KnownContact, known_contact_slots> known_contacts;

KnownContact* find_known(int id) {
    for (KnownContact& c : known_contacts)
        if (c.id == id) return &c;
    return nullptr;
}

void remember(int id, int x, int y) {
    KnownContact* slot = find_known(id);
    if (!slot) slot = find_known(0);
    if (!slot) slot = &known_contacts[static_cast<size_t>(id) % known_contacts.size()];
    *slot = {id, x, y};
}

}  // namespace

int tcpint(int contact, int update, uintptr_t wParam, int* id, int* x, int* y) {
    (void)update;  // a move and a press report the same thing
    int out_id = 0;
    int out_x = 0;
    int out_y = 0;
    const int contact_id = static_cast<int>(wParam);
    if (contact_id > 0) {
        const bool lift = contact == 0;
        if (kit::pointer_contact(contact_id, &out_x, &out_y)) {
            out_id = contact_id;
            if (lift) {
                if (KnownContact* known = find_known(contact_id)) *known = {};
            } else {
                remember(contact_id, out_x, out_y);
            }
        } else if (lift) {
            out_id = contact_id;
            if (KnownContact* known = find_known(contact_id)) {
                out_x = known->x;
                out_y = known->y;
                *known = {};
            }
        }
    }
    if (id) *id = out_id;
    if (x) *x = out_x;
    if (y) *y = out_y;
    return out_id != 0 ? 1 : 0;
}
