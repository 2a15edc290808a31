// Menu screen 33: set weights and costume buttons.
#pragma once

// One frame; 1 once the panel has closed (the media screen follows).
int run_set_panel();
// The hit regions of the set panel.
void set_panel_regions();
