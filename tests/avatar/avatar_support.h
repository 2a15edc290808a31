// A started game in a run folder holding the generated art (so the costume
// strips have their real variant counts and the trace names every part),
// driven frame by frame from the hub.
#pragma once

#include "support/game_driver.h"

// Links every picture and sound of the generated run folder into `folder`'s
// system/ (not sys.txt and not the tip cards) and copies the first tip card
// as tips1..tips<tips>.png.
void link_generated_art(const RunFolder& folder, int tips);

class AvatarGame : public GameDriver {
protected:
    void SetUp() override;
    // The game runs drawn by the renderer (for screenshots) or only traced.
    virtual bool rasterise() const { return false; }
    // The stage avatar stays where it is: idle, never choosing a stroll.
    static void hold_still(double x, int facing);
};
