// A started game in a run folder with the slot's pictures and sounds, so the
// trace names them, driven frame by frame from the hub.
#pragma once

#include "support/game_driver.h"

class SlotGame : public GameDriver {
protected:
    void SetUp() override;
};
