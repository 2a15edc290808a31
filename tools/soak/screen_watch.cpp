/*
 * Names screens for the report and measures how long the current screen has lasted. see is called
 * once per frame with rising frame numbers. A change of ScreenId starts a new stay and counts one
 * entry, and every call raises that screen's longest stay when needed. Outside the hub the menu
 * value is cleared, so a leftover menu value never splits one scene into several screens.
 */
#include "screen_watch.h"

#include <algorithm>

#include "core/codes.h"

namespace soak {

std::string screen_name(ScreenId id) {
    switch (id.scene) {
    case scene_code::first_question: return "first question";
    case scene_code::second_question: return "second question";
    case scene_code::third_question: return "third question";
    case scene_code::result: return "game result";
    case scene_code::title: return "title";
    // The hub falls through to the second switch and is named by its sub-screen.
    case scene_code::hub: break;
    default: return "scene " + std::to_string(id.scene);
    }
    switch (id.menu) {
    case menu::hub: return "hub";
    case menu::game: return "hub: game starting";
    case menu::results: return "hub: results";
    case menu::tip: return "hub: tip";
    case menu::next_track: return "hub: next track";
    case menu::exit: return "hub: exit";
    case menu::leave_full: return "hub: leaving full screen";
    case menu::set_panel: return "hub: set panel";
    case menu::options: return "hub: options";
    case menu::shop: return "hub: shop";
    case menu::view_toggle: return "hub: view toggle";
    case menu::media: return "hub: media";
    case menu::previous_track: return "hub: previous track";
    case menu::no_questions: return "hub: no questions";
    default: return "hub: screen " + std::to_string(id.menu);
    }
}

bool ScreenWatch::see(int frame, ScreenId id) {
    // With menu zeroed, each scene outside the hub maps to one key in visits_.
    if (id.scene != scene_code::hub) id.menu = 0;
    if (!started_ || !(id == current_)) {
        started_ = true;
        current_ = id;
        entered_ = frame;
        ++visits_[id].entries;
    }
    // The stay counts frames inclusively: entered at 100 and seen at 102 gives 3. With a bound of
    // 30000, the call that sees the 30001st frame returns false.
    stay_ = frame - entered_ + 1;
    Visits& v = visits_[id];
    v.longest = std::max(v.longest, stay_);
    return stay_ <= bound_;
}

}  // namespace soak
