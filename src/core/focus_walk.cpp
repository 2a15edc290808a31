// Where the focus stands: the screens that take the keys now, the controls
// it can stand on, and the step to the nearest control in an arrow's
// direction.
#include <cstdlib>

#include "core/codes.h"
#include "core/focus.h"
#include "core/frame_input.h"
#include "core/scene_state.h"
#include "kit/kit.h"

namespace core {

namespace {

using hit_regions::Action;
using hit_regions::Region;

// The hub takes the keys while it stands idle with its input open; a panel
// takes them whenever it tests its regions, which it does only while it runs.
bool takes_keys(int screen) {
    switch (screen) {
    case hit_screen::hub: return !frame_input.input_blocked && scene_state.menu_screen == menu::hub;
    case hit_screen::results:
    case hit_screen::set_panel:
    case hit_screen::options:
    case hit_screen::shop:
    case hit_screen::media: return true;
    default: return false;
    }
}

// A control the focus can stand on: an enabled region pressed for its code
// and drawn (neither the close corner nor the pitch strip), and the first of
// its code (the hub's tip area repeats row 6).
bool focusable(const Region* regions, int i) {
    const Region& r = regions[i];
    if (!r.enabled || (r.action != Action::code && r.action != Action::late_media)) return false;
    for (int j = 0; j < i; ++j)
        if (regions[j].enabled && regions[j].code == r.code) return false;
    return true;
}

int find(const Region* regions, int count, int code) {
    if (code == 0) return -1;
    for (int i = 0; i < count; ++i)
        if (regions[i].code == code && focusable(regions, i)) return i;
    return -1;
}

int first(const Region* regions, int count) {
    for (int i = 0; i < count; ++i)
        if (focusable(regions, i)) return i;
    return -1;
}

// Centres at twice the scale, so that they stay whole.
int centre_x2(const Rect& r) { return r.x1 + r.x2; }
int centre_y2(const Rect& r) { return r.y1 + r.y2; }

// The control an arrow leads to: the nearest one ahead, at most three steps
// aside for each step ahead (so the exit row's arrow down never lands on the
// far side's buttons), a step aside counting twice a step ahead; -1 when there
// is none (the focus stays).
int neighbour(const Region* regions, int count, int at, FocusStep step) {
    const Rect& from = regions[at].hl;
    int best = -1;
    int best_score = 0;
    for (int i = 0; i < count; ++i) {
        if (i == at || !focusable(regions, i)) continue;
        const int dx = centre_x2(regions[i].hl) - centre_x2(from);
        const int dy = centre_y2(regions[i].hl) - centre_y2(from);
        const bool vertical = step == FocusStep::up || step == FocusStep::down;
        const bool backwards = step == FocusStep::up || step == FocusStep::left;
        const int ahead = (vertical ? dy : dx) * (backwards ? -1 : 1);
        const int aside = std::abs(vertical ? dx : dy);
        if (ahead <= 0 || aside > 3 * ahead) continue;
        const int score = ahead + 2 * aside;
        if (best < 0 || score < best_score) {
            best = i;
            best_score = score;
        }
    }
    return best;
}

// The control nearest to where the focus stood, when its own went away.
int nearest(const Region* regions, int count, const Rect& was) {
    int best = -1;
    int best_distance = 0;
    for (int i = 0; i < count; ++i) {
        if (!focusable(regions, i)) continue;
        const int distance = std::abs(centre_x2(regions[i].hl) - centre_x2(was)) +
                             std::abs(centre_y2(regions[i].hl) - centre_y2(was));
        if (best < 0 || distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    return best;
}

void forget(Focus& f) {
    f.screen = -1;
    f.code = 0;
    f.shown = false;
}

}  // namespace

int place_focus(int screen, const Region* regions, int count) {
    Focus& f = focus;
    if (!takes_keys(screen)) {
        // Another screen has the input, and the focus starts afresh on the
        // next; the hub keeps it while a piece in front of it holds its input.
        if (screen != hit_screen::hub) forget(f);
        // A row opened by Enter stays pressed until Enter is let go, as a
        // clicked one stays pressed until the button is (a game starts then).
        if (screen == f.screen && f.shown && f.enter_taken) return find(regions, count, f.code);
        return -1;
    }
    if (screen != f.screen) {
        forget(f);
        f.screen = screen;
    }
    const FocusStep step = f.step;
    f.step = FocusStep::none;
    if (!f.shown && step == FocusStep::none) return -1;

    int at = find(regions, count, f.code);
    if (!f.shown) {
        // The first arrow shows the focus where it last stood on this screen,
        // else on the screen's first control.
        if (at < 0) at = first(regions, count);
        if (at < 0) return -1;
        f.shown = true;
        GetMousePoint(&f.mouse_x, &f.mouse_y);
    } else if (at < 0) {
        at = nearest(regions, count, f.frame);
        if (at < 0) {
            f.shown = false;
            return -1;
        }
    } else if (step != FocusStep::none) {
        const int next = neighbour(regions, count, at, step);
        if (next >= 0) at = next;
    }
    f.code = regions[at].code;
    f.frame = regions[at].hl;
    f.placed = true;
    return at;
}

}  // namespace core
