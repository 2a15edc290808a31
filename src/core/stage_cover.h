// Whether a panel covers the stage this frame: the avatar ducks out of view
// and the pet leaves while one does.
#pragma once

namespace core {

struct StageCover {
    int panel_open = 0;
};

extern StageCover stage_cover;

// A panel (set panel, shop, options, media screen, results, view toggle)
// covers the stage this frame.
void cover_stage();

// The stage is the avatar's again.
void uncover_stage();

}  // namespace core
