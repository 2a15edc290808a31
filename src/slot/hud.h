// The per-frame HUD: cabinet, lamps, badges, the question panel.
#pragma once

// One frame of the HUD; nothing when active is 0.
void draw_hud(int active);
// The back panel behind the reels.
void draw_back_panel();
