// The small badges at the left that drop into view while their flag is set
// and rise back under the cabinet when it clears.
#pragma once

namespace slot {

// Moves `offset` toward 0 (shown) while `on`, toward 28 (raised) otherwise,
// and draws `picture` at x 30 with its y from `base`, the offset and the
// shake.
void badge_slide(int& offset, bool on, int base, int picture);

}  // namespace slot
