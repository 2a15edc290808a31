/*
 * Builds, frame by frame, the input-script lines that drive the soak. Releases that have come due
 * in held_ go out first; then independent rolls may add a key press, a pointer move (with perhaps
 * a button press), a drag move, or a touch. Each press queues its own release through hold.
 * mouse_down_ and contact_down_ record what is down, so a second press or touch-down is not sent
 * while the first is still held. Every pointer and touch position comes from safe_point, which
 * rejects points that near_close_corner flags. All randomness comes from one seeded generator, so
 * the same seed and screens give the same lines.
 */
#include "random_input.h"

#include <algorithm>

namespace soak {

namespace {

// Every key the game reads somewhere, and a few it never reads.
constexpr const char* keys[] = {
    "RETURN", "NUMPADENTER", "SPACE", "BACK", "ESCAPE", "TAB", "MULTIPLY",
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
    "NUMPAD1", "NUMPAD2", "NUMPAD3", "NUMPAD4", "NUMPAD5", "NUMPAD6", "NUMPAD0",
    "UP", "DOWN", "LEFT", "RIGHT", "PRIOR", "NEXT",
    "MINUS", "SUBTRACT", "SLASH", "DIVIDE", "PERIOD", "DECIMAL", "ADD",
    "A", "Z", "F1", "F5", "LSHIFT", "LCONTROL",
};
// Counted from the array, so a key added to the list needs no other change.
constexpr int key_count = sizeof keys / sizeof keys[0];

// The close corner is 20 x 14 at (940, top); a margin keeps rounding of
// touch positions off it too.
constexpr int corner_x0 = 936;
// 936 to 964 is the corner's 940 to 960 widened by 4 on each side, and 18 is its height of 14 plus
// 4; near_close_corner also reaches 4 above the top.
constexpr int corner_x1 = 964;
constexpr int corner_h = 18;

}  // namespace

// Checks the x band first, then the y band under each of two tops: the top of the screen and the
// results screen's y_offset. Example: (950, 2) with y_offset 0 is inside 936..964 and -4..18, so
// it is rejected.
bool RandomInput::near_close_corner(Point p, const Screen& screen) {
    if (p.x < corner_x0 || p.x > corner_x1) return false;
    for (int top : {0, screen.y_offset})
        if (p.y >= top - 4 && p.y <= top + corner_h) return true;
    return false;
}

// roll(w + 40) - 20 spans -20 to w + 19, and likewise for y. The loop redraws until a point clears
// the corner; the corner is small against the screen, so few draws are needed.
Point RandomInput::safe_point(const Screen& screen) {
    for (;;) {
        // A few points just outside the screen as well.
        const Point p{roll(screen.w + 40) - 20, roll(screen.h + 40) - 20};
        if (!near_close_corner(p, screen)) return p;
    }
}

// The release frame falls between frame + min_frames and frame + max_frames inclusive. One due at
// the pressing frame itself goes out on the next call, because due releases are collected before
// new events are made.
void RandomInput::hold(int frame, int min_frames, int max_frames, std::string release) {
    held_.push_back({frame + min_frames + roll(max_frames - min_frames + 1), std::move(release)});
}

std::string RandomInput::frame_lines(int frame, const Screen& screen) {
    std::string lines;
    const std::string at = std::to_string(frame) + " ";
    // The same predicate picks the lines to emit and then erases those entries, so each release is
    // sent once.
    auto due = [frame](const Held& h) { return h.release_frame <= frame; };
    for (const Held& h : held_)
        if (due(h)) lines += at + h.line + "\n";
    held_.erase(std::remove_if(held_.begin(), held_.end(), due), held_.end());
    // The pressed state is cleared by searching the emitted text, so a new press can only follow a
    // release that has actually been sent.
    if (lines.find("release") != std::string::npos) mouse_down_ = false;
    for (int id = 1; id <= 3; ++id)
        if (lines.find("touch up " + std::to_string(id) + " ") != std::string::npos) contact_down_[id] = false;

    // Each frame has one chance in 8 of a key. It is released within 6 frames, or within 90 frames
    // one time in 10.
    if (roll(8) == 0) {
        const char* key = keys[roll(key_count)];
        lines += at + "down " + key + "\n";
        // Mostly taps; now and then a key held down.
        hold(frame, 0, roll(10) == 0 ? 90 : 6, std::string("up ") + key);
    }
    // A move one frame in 10. If the button is up, half of these moves also press it, with a
    // release within 8 frames, or within 60 one time in 8.
    if (roll(10) == 0) {
        const Point p = safe_point(screen);
        lines += at + "move " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
        if (!mouse_down_ && roll(2) == 0) {
            lines += at + "press\n";
            mouse_down_ = true;
            hold(frame, 0, roll(8) == 0 ? 60 : 8, "release");
        }
    } else if (mouse_down_ && roll(4) == 0) {
        // A drag: the button stays down while the pointer moves.
        const Point p = safe_point(screen);
        lines += at + "move " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
    }
    // A touch one frame in 30, on contact 1, 2 or 3. Dividing by the scale turns logical pixels
    // into screen pixels: with scale 0.5, logical x 480 becomes 960. A contact that is already
    // down only moves. Its queued up line repeats the down position.
    if (roll(30) == 0) {
        const int id = 1 + roll(3);
        const Point p = safe_point(screen);
        const std::string where = std::to_string(static_cast<int>(p.x / screen.scale_x)) + " " +
                                  std::to_string(static_cast<int>(p.y / screen.scale_y));
        if (!contact_down_[id]) {
            lines += at + "touch down " + std::to_string(id) + " " + where + "\n";
            contact_down_[id] = true;
            hold(frame, 0, 20, "touch up " + std::to_string(id) + " " + where);
        } else {
            lines += at + "touch move " + std::to_string(id) + " " + where + "\n";
        }
    }
    return lines;
}

}  // namespace soak
