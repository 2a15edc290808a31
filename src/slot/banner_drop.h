// The two banners at the top of the stage (review question, weak-list
// question) drop in, bounce and light up while their flag is set.
#pragma once

#include <array>

namespace slot {

// Counts `counter` up to 13 while `on`, down to 0 otherwise, and draws the
// banner's frame for it while it is above 0.
void banner_drop(int& counter, bool on, const std::array<int, 5>& frames);

}  // namespace slot
