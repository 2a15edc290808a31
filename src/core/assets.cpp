/*
 * Holds the one shared core::assets, which reset_assets returns to defaults and load_assets fills
 * in order: colours, fonts, pictures, then sound effects.
 */
#include "core/assets.h"

#include "core/sys_settings.h"

namespace core {

Assets assets;

void reset_assets() { assets = Assets{}; }

}  // namespace core

void load_assets(int text_style) {
    load_colours();
    load_fonts(text_style);
    load_pictures();
    load_sound_effects();
}

void load_colours() {
    core::Assets& a = core::assets;
    a.white = GetColor(255, 255, 255);
    a.message_colour = a.white;
    a.grey = GetColor(120, 120, 120);
    a.near_black = GetColor(1, 1, 1);
    a.red = GetColor(180, 10, 10);
    a.badge_white = GetColor(255, 255, 255);
    a.light_grey = GetColor(215, 215, 215);
    a.badge_blue = GetColor(115, 115, 255);
    a.panel = GetColor(27, 27, 27);
    a.panel2 = GetColor(18, 18, 18);
    a.panel3 = GetColor(9, 9, 9);
    // Only the backdrop comes from the settings; every other colour is fixed.
    a.backdrop_colour = GetColor(core::settings.backdrop_r, core::settings.backdrop_g, core::settings.backdrop_b);
}
