// The per-frame HUD: cabinet, lamps, badges, the question panel.
#pragma once

namespace slot {

enum class Hud { hidden = 0, shown = 1 };

// One frame of the HUD; nothing when hidden.
void draw_hud(Hud hud);
// The back panel behind the reels.
void draw_back_panel();

// The pieces of the HUD, in the order draw_hud runs them.
// The shake after a wrong answer or a stray click (shot_request).
void miss_shake();
// A wrong choice shakes the cabinet.
void start_miss_shake();
// A click beside the answer rows shakes it too, once for each time every
// key and button was let go (rearm_miss_shake).
void shake_on_stray_click();
void rearm_miss_shake();
// The dark mat over the stage while a question is open.
void black_mat(int active);
// Moves the reels out of the hub while media play behind it.
void reel_area_slide();
// 1 lets the hub slide the reels away for the media (the options screen
// takes it back while it is open), 0 keeps them.
void set_hub_media_view(int on);
// Stop buttons, power meter and pay-line lamps; they blink while paid.
void lamp_banks();
// The eight LEDs around the cabinet; mode 0 off, 1 slow, 2 a game, 3 a pay-out.
void led_ring(int mode);
// The lights of the winning rows.
void win_line_lights();
// The riichi badges of the reach rows.
void riichi_badges();

}  // namespace slot
