// Where things sit on the 960 x 540 stage: the game draws there, the art
// generator lines its pictures up with it and the tests address regions by
// these names. Stage coordinates unless a name says otherwise; every
// 540-pixel layout is drawn y_offset lower on a taller screen.
#pragma once

namespace stage {

constexpr int stage_w = 960, stage_h = 540;
constexpr int centre_x = stage_w / 2;
// Pictures, videos and the question's text centre two pixels under the middle.
constexpr int picture_centre_y = 272;

// The cabinet picture is drawn at (0, -20).
constexpr int cabinet_dy = 20;  // picture y = stage y + cabinet_dy
constexpr int cabinet_w = 960, cabinet_h = 560;

// Reel cells 196 x 100, centred on x 240 + 240 r, pay rows centred on
// y 174, 274, 374; rows 0 and 4 are half visible above and below.
constexpr int reel_w = 196, reel_h = 100;
constexpr int reel_centre_x[3] = {240, 480, 720};
constexpr int pay_row_y[3] = {174, 274, 374};
// The cabinet's open screen: reels, the question text (x 105..855 when
// stretched) and the media backdrop show through it.
constexpr int screen_x0 = 100, screen_x1 = 860, screen_y0 = 72, screen_y1 = 476;

// Lamps drawn over the cabinet.
constexpr int stop_x0 = 316, stop_dx = 126, stop_y = 465, stop_w = 75, stop_h = 70;
constexpr int power_x0 = 586, power_dx = -104, power_y = 3, power_w = 100, power_h = 78;
constexpr int line_left_x = 34, line_right_x = 834, line_y0 = 134, line_dy = 94, line_cell = 90;
constexpr int line_bulb_cx = 46, line_bulb_cy = 45, line_bulb_r = 16;  // inside the 90 x 90 cell
constexpr int led_cell = 43;
// LED k is drawn at (X - 21, Y - 35).
constexpr int led_x[8] = {144, 241, 721, 818, 33, 33, 926, 926};
constexpr int led_y[8] = {33, 33, 33, 33, 333, 435, 134, 236};
constexpr double led_cx(int k) { return led_x[k] - 21 + led_cell / 2.0; }
constexpr double led_cy(int k) { return led_y[k] - 35 + led_cell / 2.0; }

// Badges that slide under the cabinet at x 30: the review badge shows at
// y 46 (hidden at -10), the correct badge at y 184 (hidden at 128).
constexpr int badge_x = 30;
constexpr int review_badge_w = 56, review_badge_h = 64, review_shown_y = 46;
constexpr int correct_badge_w = 32, correct_badge_h = 64, correct_shown_y = 184;
// The weak-list button of the question screen (its hit region).
constexpr int weak_x0 = 20, weak_x1 = 95, weak_y0 = 36, weak_y1 = 116;
// The holes through which the badges show.
constexpr int review_hole_y0 = 58, review_hole_y1 = 108;
constexpr int correct_hole_y0 = 196, correct_hole_y1 = 250;

// The answer panel's rows: from x 502 (less the panel's extra width) to the
// right edge, row n (1..4) from answer_row_y0 + answer_row_h (n - 1); they
// keep to the bottom, so they are drawn extra_h (not y_offset) lower.
constexpr int answer_x0 = 502, answer_row_y0 = 371, answer_row_h = 42, answer_rows = 4;
constexpr int answer_row_top(int n) { return answer_row_y0 + answer_row_h * (n - 1); }

// Lever at (48, 420) at rest, pulled down to y 492.
constexpr int lever_x = 48, lever_rest_y = 420, lever_w = 52, lever_h = 130, lever_knob_r = 19;
// Coin slot: back plate at (810, 476), front lip at (836, 505); coins land at x 882.
constexpr int slot_back_x = 810, slot_back_y = 476, slot_back_w = 150, slot_back_h = 64;
constexpr int slot_front_x = 836, slot_front_y = 505, slot_front_w = 100, slot_front_h = 35;
constexpr int coin_drop_x = 882;

}  // namespace stage
