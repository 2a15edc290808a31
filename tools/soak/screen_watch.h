// Which screen the game shows each frame (its scene, and in the hub its
// sub-screen), the screens seen so far and how long each stayed: a screen
// held longer than the bound is a hang.
#pragma once

#include <map>
#include <string>

namespace soak {

struct ScreenId {
    int scene = 0;
    int menu = 0;  // only in the hub
    bool operator<(const ScreenId& o) const { return scene != o.scene ? scene < o.scene : menu < o.menu; }
    bool operator==(const ScreenId& o) const { return scene == o.scene && menu == o.menu; }
};

std::string screen_name(ScreenId id);

class ScreenWatch {
public:
    explicit ScreenWatch(int bound_frames) : bound_(bound_frames) {}

    // The screen after frame `frame`; false when the screen has now been
    // shown for more than the bound.
    bool see(int frame, ScreenId id);

    struct Visits {
        long entries = 0;
        int longest = 0;  // frames in one stay
    };
    const std::map<ScreenId, Visits>& visits() const { return visits_; }
    ScreenId current() const { return current_; }
    int stay() const { return stay_; }

private:
    int bound_;
    bool started_ = false;
    ScreenId current_;
    int entered_ = 0;
    int stay_ = 0;
    std::map<ScreenId, Visits> visits_;
};

}  // namespace soak
