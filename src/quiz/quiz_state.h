// What the quiz screens remember: the question screen, the hub and title
// pieces, the results screen and the set panel.
#pragma once

namespace quiz {

struct State {
    // ---- Question screen ----
    int question_state = 0;        // 1 a new question is due, 2 a question is shown, 0 none
    int reveal_frame = 23;         // question display sequence; 23 renders anew
    int panel_slide = 0;           // answer panel position, 0 = gone
    int panel_extra = 0;           // the panel's extra width to the left
    int correct_shown = 0;
    int no_score = 0;              // the weak-list button was used on this question
    int elapsed_ms = 0;
    int correct_streak = 0;
    int wrong_streak = 0;
    int text_style = 0;            // the answer-size option, 0..3
    int text_image = -1;           // 770 x 64 canvas of the question text
    int panel_image = -1;          // 707 x 194 canvas of the answer area

    // ---- Hub and title pieces ----
    int hub_slide = 0;             // menu pad, 0 gone .. 16 fully in
    int next_page_marker = 0;      // a screen waits for a key
    int curtain_counter[2] = {};   // black curtains 0 and 1, 0..10
    int title_picture_counter = 0; // 0..17; 17 = arrived
    int ui_hidden = 0;             // the view toggle hides the interface

    // ---- Results screen ----
    int page_has_sound = 0;        // the page offers its sound (hit region 5)
};

extern State state;

void reset();

}  // namespace quiz
