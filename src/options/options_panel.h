// The pieces of the options screen: the arrows' actions and the drawing.
#pragma once

namespace options {

// The action of a released arrow (its hit code).
void run_option_action(int code);
// The current values of the ten rows on the panel whose top is at y.
void draw_option_values(int y);
// The sample of the chosen text style where the question text would stand.
void draw_style_sample();

}  // namespace options
