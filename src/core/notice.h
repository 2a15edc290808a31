// One line telling the learner why something happened or did not: white
// text on a dark box, readable over any art.
#pragma once

// Centred on centre_x, its box's top at `top`, in the given font.
void draw_notice(int centre_x, int top, const char16_t* text, int font);
