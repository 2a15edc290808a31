// Every family of generated files, one function each; main runs them all.
#pragma once

#include "output.h"

namespace art {

void make_cabinet(Output& out);       // stage background, back panel, lever, coin slot
void make_lamps(Output& out);         // stop buttons, power, line lamps, LEDs, badges on the cabinet
void make_reels(Output& out);         // reel symbols and the hit flash
void make_menu_pads(Output& out);     // hub menu pad, options pad, shop, small controls
void make_panels(Output& out);        // answer panel, results, set panel, media screen, windows
void make_hud_plates(Output& out);    // coin and pay-out plates, time badge, pitch strip, banners
void make_costumes_head(Output& out); // hair, face, hat, glasses, head shadow
void make_costumes_body(Output& out); // torso, arms, legs, shoes, gun, backpack, shadows
void make_pet(Output& out);           // pet strips and face
void make_effects(Output& out);       // mats, flashes, puffs, capsules, milestone pictures
void make_title(Output& out);         // title picture, title overlay, window icon
void make_tips(Output& out);          // system/talk/tips*.png
void make_sounds(Output& out);        // every effect of system/
void make_music(Output& out);         // bgm/ loops
void make_sample_media(Output& out);  // img/ backdrops, picture and sound question sets

}  // namespace art
