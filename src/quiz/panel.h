// What every panel over the stage (set panel, shop, options, media player,
// results) does as it closes.
#pragma once

// The page marker goes, answer time restarts (time spent in a panel is not
// answer time) and the stage is the avatar's again.
void leave_panel();
