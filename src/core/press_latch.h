// A button that acts when it is let go, not when it is pressed: the press
// remembers the code of the first button pressed and later presses are
// ignored until it is released. What counts as letting go differs by screen,
// so each use states its release rule and then calls release().
#pragma once

namespace core {

struct PressLatch {
    int code = 0;  // hit code of the button held down, 0 none

    void press(int hit) {
        if (code == 0) code = hit;
    }
    bool held() const { return code != 0; }
    bool holds(int from, int to) const { return code >= from && code <= to; }
    // The held code, forgotten.
    int release() {
        const int released = code;
        code = 0;
        return released;
    }
};

}  // namespace core
