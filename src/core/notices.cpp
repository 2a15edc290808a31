/*
 * Keeps the notice list: posting appends a notice, restarts the display timer and echoes the text
 * to the trace and to standard error.
 */
#include "core/notices.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "kit/encoding.h"
#include "kit/kit_run.h"

namespace notices {

State state;

namespace {

void copy_line(std::u16string_view text, char16_t* out) {
    // Longer text is cut to 159 units so the terminator always fits.
    const size_t n = std::min(text.size(), static_cast<size_t>(line_units - 1));
    std::copy_n(text.data(), n, out);
    out[n] = 0;
}

std::string utf8(std::u16string_view text) {
    std::string out;
    for (size_t k = 0; k < text.size();)
        kit::encoding::append_utf8(kit::encoding::next_code_point(text.data(), text.size(), k), out);
    return out;
}

}  // namespace

void post(std::u16string_view line1, std::u16string_view line2) {
    State& s = state;
    // A full list shifts every notice one place down, losing the oldest, to free the last slot.
    if (s.count == max_notices) {
        std::move(s.list + 1, s.list + max_notices, s.list);
        --s.count;
    }
    Notice& n = s.list[s.count++];
    copy_line(line1, n.line1);
    copy_line(line2, n.line2);
    s.frames_left = shown_frames;
    // The second line is joined with a space only when it is not empty.
    const std::string text = line2.empty() ? utf8(line1) : utf8(line1) + " " + utf8(line2);
    kit::trace_note("notice", text.c_str());
    std::fprintf(stderr, "reelwise: %s\n", text.c_str());
}

void reset() { state = State{}; }

}  // namespace notices
