// The small animated pieces around the quiz: menu pad, next-page marker, curtains,
// title picture, view toggle, side buttons, coin panel, pitch indicator,
// milestone picture and the jolt.
#pragma once

namespace quiz {

// Directions of menu_pad.
namespace pad {
constexpr int out = 0;
constexpr int in = 1;
}  // namespace pad
// pad::in slides the pad in, pad::out slides it out; input is blocked while it moves.
void menu_pad(int dir);
// Draws the marker while a screen waits for a key (next_page_marker).
void draw_next_page_marker();
// Other screens show or hide the marker while they wait for a key.
void set_next_page_marker(int shown);
// "Press any key" beside that marker, where a game's result waits.
void draw_key_hint();
// Black curtain i (0 or 1): dir 0 lifts a step, 1 lowers a step, other holds;
// 1 once fully lifted.
int curtain(int i, int dir);
// The title avatar picture: dir 1 slides it in (next_page_marker once it has
// arrived), 0 slides it out.
void title_picture(int dir);
// Menu screen 88: hides the interface until a key; 1 once closed.
int run_view_toggle();
// Hub side button k (0..4): show 1 slides it in, 0 out; button 4 shows the
// play face, or the paused one while the player's track is paused.
void side_button(int k, int show, int paused);
enum class PanelMove { slide_out = 0, slide_in = 1, hold = 2 };

// What the coin and pay-out panels show, as the slot has it this frame.
struct CoinFigures {
    int coins = 0;                 // the balance
    int payout = 0;                // the pay-out of the game
    int won = 0;                   // a line won: the pay-out panel is on
};

// The coin panel slides in, out or holds; then the pay-out panel.
void coin_panel(PanelMove move, const CoinFigures& figures);
// The pitch strip's bar and knob while the avatar sings.
void pitch_indicator();
// n = 1..5 shows milestone picture n, 0 lets it slide out.
void milestone_picture(int n);
// The jolt that shakes the menu pad and the stage.
void jolt();
// The pay-out panel under the coin panel: on while a win is being paid; it
// stays 25 frames longer, then slides away.
void payout_panel(int on, int payout);

}  // namespace quiz
