// Whether a panel covers the stage this frame: the avatar ducks out of view
// and the pet leaves while one does; and whether the interface is hidden, so
// that the stage shows alone.
#pragma once

namespace core {

struct StageCover {
    int panel_open = 0;
    int ui_hidden = 0;             // the view toggle hides the interface
};

extern StageCover stage_cover;

// A panel (set panel, shop, options, media screen, results, view toggle)
// covers the stage this frame.
void cover_stage();

// The stage is the avatar's again.
void uncover_stage();

// The view toggle hides the interface (the close corner too) and shows it again.
void hide_interface();
void show_interface();

}  // namespace core
