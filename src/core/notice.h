// Lines of white text on a dark, half see-through box, readable over any
// art: one line telling the learner why something happened or did not, or
// the list of notices across the top of the stage.
#pragma once

// Where a notice stands. The box is filled from (box_x1, box_y1) to
// (box_x2, box_y2); the first line's top left is (text_x, text_y), each
// further line line_height below it.
struct NoticeLayout {
    int box_x1 = 0;
    int box_y1 = 0;
    int box_x2 = 0;
    int box_y2 = 0;
    int box_alpha = 255;
    int text_x = 0;
    int text_y = 0;
    int line_height = 0;
};

// The box, then `count` lines in the given font.
void draw_notice(const NoticeLayout& layout, const char16_t* const* lines, int count, int font);

// One line centred on centre_x, its box's top at `top`, the box fitted round it.
void draw_notice(int centre_x, int top, const char16_t* text, int font);
