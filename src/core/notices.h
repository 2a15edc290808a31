// Short notices for the learner in the game's own window: what happened to a
// save or a question file, in a line or two that name the file. Posted by
// the subsystem that found the problem; the shell shows them over the title
// and the hub for a while.
#pragma once

#include <string_view>

namespace notices {

constexpr int max_notices = 4;
constexpr int line_units = 160;
constexpr int shown_frames = 600;  // ten seconds at 60 frames a second

struct Notice {
    char16_t line1[line_units] = {};
    char16_t line2[line_units] = {};
};

struct State {
    Notice list[max_notices];
    int count = 0;
    int frames_left = 0;  // frames the notices stay on screen
};

extern State state;

// Adds a notice (a full list drops the oldest) and shows the list afresh.
// Also writes it to the trace and to stderr, for a run without a window.
void post(std::u16string_view line1, std::u16string_view line2);
void reset();

}  // namespace notices
