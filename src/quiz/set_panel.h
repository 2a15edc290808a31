// The set panel over the hub (menu::set_panel): a weight for each question
// set and the costume buttons; the media screen follows it.
#pragma once

namespace quiz {

// One frame; 1 once the panel has closed (the media screen follows).
int run_set_panel();
// The hit regions of the set panel.
void set_panel_regions();

// The avatar lives in a library above the quiz, so the shell hands the panel
// the two avatar routines it needs.
struct SetPanelAvatar {
    // Puts on the next owned variant of a costume kind (0..10).
    void (*next_owned_variant)(int kind) = nullptr;
    // Draws the avatar standing with its neck at (x, y), facing left, with
    // its pet at (pet_x, pet_y) facing left; stage pixels, y without y_offset.
    void (*draw_figure)(int x, int y, int pet_x, int pet_y) = nullptr;
};
void set_panel_avatar(const SetPanelAvatar& avatar);

}  // namespace quiz
