// The large panels whose labels and buttons the code does not draw: answer
// panel, correct-row mark, set panel board and buttons, media screen,
// results board and past-question window, speech window, failure bar,
// replay button.
#include <cmath>

#include "draw.h"
#include "families.h"
#include "icons.h"
#include "kind_icons.h"
#include "symbols.h"
#include "text.h"

namespace art {

namespace {

const Rgb row_colours[] = {pal::blue, pal::green, pal::orange, pal::pink};

// 707 x 194, drawn into the question screen's panel at (0, 0); its rows are
// 42 pixels from y 17, the choice text starts at x 61.
void answer_panel(Output& out) {
    Canvas cv(707, 194);
    cairo_t* cr = cv.cr();
    // Opaque: the panel lies over the stop buttons.
    round_rect(cr, 4, 8, 740, 182, 20);
    set(cr, pal::night);
    cairo_fill_preserve(cr);
    outline(cr, line::big);
    for (int k = 0; k < 4; ++k) {
        const double top = 17 + 42 * k;
        if (k > 0) {
            cairo_rectangle(cr, 14, top - 0.75, 700, 1.5);
            set(cr, pal::white, 0.12);
            cairo_fill(cr);
        }
        round_rect(cr, 18, top + 6, 32, 30, 9);
        body(cr, row_colours[k], 2);
        const char digit[] = {char('1' + k), 0};
        text(cr, digit, 34, top + 21, TextStyle{19, true, pal::white, 2}, Align::centre);
    }
    out.png(cv, "system/ascreen01a.png");
}

// Marks the correct row (42 high) from its left edge; the rest runs off the
// right side of the screen.
void correct_row_mark(Output& out) {
    Canvas cv(720, 42);
    cairo_t* cr = cv.cr();
    round_rect(cr, 3, 3, 760, 36, 12);
    set(cr, pal::yellow, 0.18);
    cairo_fill_preserve(cr);
    set(cr, pal::yellow);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    circle(cr, 21, 21, 16);
    body(cr, pal::coral, 2);
    circle(cr, 21, 21, 9);
    set(cr, pal::white);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    out.png(cv, "system/seikaiwaku.png");
}

// The costume board, drawn at (535, y_offset + 280): eleven 50 x 50 buttons
// at picture (113 + 120 c, 62 + 50 r); kinds 9 and 10 on the last row.
void costume_board(Output& out) {
    Canvas cv(425, 260);
    cairo_t* cr = cv.cr();
    panel(cr, 2, 2, 421, 256, 18, pal::navy);
    text(cr, "COSTUMES", 20, 20, TextStyle{17, true, pal::yellow, 2.5});
    text(cr, "press to change", 128, 20, TextStyle{12, false, pal::grey});
    for (int kind = 0; kind < 11; ++kind) {
        const int c = kind < 9 ? kind / 3 : kind - 9;
        const int r = kind < 9 ? kind % 3 : 3;
        const double cx = 113 + 120 * c, cy = 62 + 50 * r;
        round_button(cr, cx, cy, 20, pal::sky);
        draw_kind_icon(cr, kind, cx, cy, 26);
        text(cr, kind_name(kind), cx - 26, cy, TextStyle{12.5, true, pal::white, 2}, Align::right);
    }
    out.png(cv, "system/customize.png");
}

// A control of three parts: two round buttons at its ends, a plate between.
void stepper(cairo_t* cr, double w, double plate_x0, double plate_x1, Icon left, Icon right, bool enabled) {
    const Rgb base = enabled ? pal::sky : pal::steel;
    inset(cr, plate_x0, 8, plate_x1 - plate_x0, 34, 10, enabled ? pal::night : darken(pal::steel, 0.4));
    round_button(cr, 25, 25, 14, base);
    round_button(cr, w - 25, 25, 14, base);
    const Rgb glyph = enabled ? pal::white : pal::grey;
    draw_icon(cr, left, 25, 25, 16, glyph);
    draw_icon(cr, right, w - 25, 25, 16, glyph);
}

void steppers(Output& out) {
    Canvas weights(300, 50);
    for (int f = 0; f < 2; ++f) {
        weights.cell(f, 150, 50, [&](cairo_t* cr) { stepper(cr, 150, 46, 104, Icon::minus, Icon::plus, f == 0); });
    }
    out.png(weights, "system/option_btn.png");
    Canvas modes(370, 50);
    for (int f = 0; f < 2; ++f) {
        modes.cell(f, 185, 50, [&](cairo_t* cr) {
            stepper(cr, 185, 46, 139, Icon::play, Icon::play, f == 0);
            // The left button steps back: mirror its triangle.
            cairo_save(cr);
            cairo_translate(cr, 50, 0);
            cairo_scale(cr, -1, 1);
            round_button(cr, 25, 25, 14, f == 0 ? pal::sky : pal::steel);
            draw_icon(cr, Icon::play, 25, 25, 16, f == 0 ? pal::white : pal::grey);
            cairo_restore(cr);
        });
    }
    out.png(modes, "system/option_btn2.png");
}

// The media screen, drawn at (40, y_offset + 30): tracks on the left (names
// at stage x 65, buttons at 265), pictures on the right (515, 715), rows
// 44 pixels from stage y 59.
void media_board(Output& out) {
    Canvas cv(880, 490);
    cairo_t* cr = cv.cr();
    panel(cr, 2, 2, 876, 486, 20, pal::navy);
    text(cr, "MUSIC & VIDEO  (bgm)", 25, 16, TextStyle{16, true, pal::yellow, 2});
    text(cr, "PICTURES  (img)", 475, 16, TextStyle{16, true, pal::yellow, 2});
    cairo_rectangle(cr, 439, 14, 2, 462);
    set(cr, pal::white, 0.15);
    cairo_fill(cr);
    for (int r = 0; r < 10; ++r) {
        for (int col = 0; col < 2; ++col) {
            round_rect(cr, 15 + 450 * col, 32 + 44 * r, 406, 42, 10);
            set(cr, pal::white, r % 2 ? 0.04 : 0.08);
            cairo_fill(cr);
        }
    }
    out.png(cv, "system/option2.png");
}

// The results board, drawn at (0, y_offset): the counts end at x 404 and
// 480, the best balance at 484; the symbol table's small symbols stand at
// x 572, 644, 716 from y 50 in rows of 30.
void results_board(Output& out) {
    Canvas cv(960, 392);
    cairo_t* cr = cv.cr();
    round_rect(cr, 96, 4, 150, 34, 12);
    body(cr, pal::blue, line::mid);
    text(cr, "RESULTS", 171, 21, TextStyle{18, true, pal::white, 2.5}, Align::centre);
    panel(cr, 90, 36, 440, 216, 20, pal::navy);
    struct Line {
        const char* label;
        double cy;
        Rgb colour;
    };
    const Line lines[] = {{"Correct", 72, pal::mint}, {"Wrong", 144, pal::coral}, {"Best coins", 216, pal::yellow}};
    for (const Line& l : lines) {
        text(cr, l.label, 112, l.cy, TextStyle{20, true, l.colour, 2.5});
        cairo_rectangle(cr, 110, l.cy + 29, 400, 1.5);
        set(cr, pal::white, 0.12);
        cairo_fill(cr);
    }
    text(cr, "%", 486, 82, TextStyle{20, true, pal::mint, 2});
    text(cr, "%", 486, 154, TextStyle{20, true, pal::coral, 2});

    panel(cr, 556, 14, 356, 374, 20, pal::navy);
    text(cr, "3 IN A ROW PAYS", 734, 32, TextStyle{14, true, pal::yellow, 2}, Align::centre);
    static constexpr int pays[] = {100, 50, 40, 30, 30, 25, 20, 15, 10, 5};
    for (int r = 0; r < 10; ++r) {
        const double cy = 50 + 30 * r + 15;
        if (r % 2 == 0) {
            round_rect(cr, 566, cy - 15, 336, 30, 8);
            set(cr, pal::white, 0.07);
            cairo_fill(cr);
        }
        text(cr, std::to_string(pays[r]), 872, cy, TextStyle{18, true, pal::white, 2}, Align::right);
        circle(cr, 888, cy, 7);
        body(cr, pal::gold, 1.5);
    }
    out.png(cv, "system/status.png");
}

// The past-question window, 866 x 260, placed with its top-left at stage
// (54, y_offset + 266). Its right part starts lower, under the symbol table;
// the page button covers the hit highlight (634..852, 172..248).
void past_window(Output& out) {
    Canvas cv(866, 260);
    cairo_t* cr = cv.cr();
    const double notch_x = 506, notch_y = 124, r = 18;
    cairo_new_path(cr);
    cairo_arc(cr, 4 + r, 4 + r, r, M_PI, 1.5 * M_PI);
    cairo_arc(cr, notch_x - r, 4 + r, r, 1.5 * M_PI, 2 * M_PI);
    cairo_arc_negative(cr, notch_x + r, notch_y - r, r, M_PI, M_PI / 2);
    cairo_arc(cr, 862 - r, notch_y + r, r, 1.5 * M_PI, 2 * M_PI);
    cairo_arc(cr, 862 - r, 256 - r, r, 0, M_PI / 2);
    cairo_arc(cr, 4 + r, 256 - r, r, M_PI / 2, M_PI);
    cairo_close_path(cr);
    shade(cr, pal::cream, 0.4);
    outline(cr, line::big);
    // A highlighter band where the answer is written.
    // Its "A" label stands inside the band, left of the answer (window x 36).
    round_rect(cr, 10, 152, 480, 68, 12);
    set(cr, pal::yellow, 0.35);
    cairo_fill(cr);
    text(cr, "A", 24, 186, TextStyle{14, true, pal::gold}, Align::centre);
    round_rect(cr, 634, 178, 218, 66, 14);
    body(cr, pal::blue, line::mid);
    text(cr, "NEXT", 690, 211, TextStyle{18, true, pal::white, 2.5}, Align::centre);
    draw_icon(cr, Icon::play, 738, 211, 14);
    text(cr, "/", 812, 222, TextStyle{26, true, pal::white, 2.5}, Align::centre);
    // The keys, right of where the avatar stands (stage x 645) so that it
    // never hides them.
    text(cr, "Enter: next page", 852, 140, TextStyle{12, false, pal::steel}, Align::right);
    text(cr, "other keys: close", 852, 160, TextStyle{12, false, pal::steel}, Align::right);
    out.png(cv, "system/kakomonwindow.png");
}

// The speech window, scaled about (400, 10) near its tail; white text from
// x 30 at y 51, 95, 139.
void speech_window(Output& out) {
    Canvas cv(500, 240);
    cairo_t* cr = cv.cr();
    round_rect(cr, 4, 22, 492, 214, 24);
    cairo_move_to(cr, 372, 24);
    cairo_line_to(cr, 418, 2);
    cairo_line_to(cr, 420, 24);
    cairo_close_path(cr);
    shade(cr, pal::navy, 0.6);
    outline(cr, line::big);
    round_rect(cr, 4, 22, 492, 214, 24);
    flat(cr, pal::navy);
    cairo_new_path(cr);
    round_rect(cr, 11, 29, 478, 200, 18);
    set(cr, pal::sky, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    out.png(cv, "system/mwin05a.png");
}

// Slides up from the bottom; the failed file's name is written from x 175.
void failure_bar(Output& out) {
    Canvas cv(960, 60);
    cairo_t* cr = cv.cr();
    cairo_rectangle(cr, 0, 0, 960, 60);
    set(cr, darken(pal::red, 0.45), 0.92);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, 960, 3);
    set(cr, pal::coral);
    cairo_fill(cr);
    const double sign[] = {24, 12, 40, 44, 8, 44};
    polygon(cr, sign, 3);
    body(cr, pal::yellow, 2);
    text(cr, "!", 24, 34, TextStyle{18, true, pal::ink}, Align::centre);
    text(cr, "Cannot play:", 52, 29, TextStyle{17, true, pal::white, 2});
    out.png(cv, "system/unsupported.png");
}

// Frame 0 on the results page, frame 1 in the question area.
void replay_button(Output& out) {
    Canvas cv(440, 80);
    for (int f = 0; f < 2; ++f) {
        cv.cell(f, 220, 80, [&](cairo_t* cr) {
            round_rect(cr, 14, 15, 192, 52, 26);
            body(cr, f ? pal::teal : pal::blue, line::mid);
            gloss(cr, 14, 15, 192, 52, 0.3);
            circle(cr, 44, 41, 20);
            body(cr, pal::white, 2);
            draw_icon(cr, Icon::speaker, 44, 41, 26, pal::yellow);
            text(cr, f ? "5: Replay" : "Replay", 128, 41, TextStyle{19, true, pal::white, 2.5}, Align::centre);
        });
    }
    out.png(cv, "system/repeat.png");
}

}  // namespace

void make_panels(Output& out) {
    answer_panel(out);
    correct_row_mark(out);
    costume_board(out);
    steppers(out);
    media_board(out);
    results_board(out);
    past_window(out);
    speech_window(out);
    failure_bar(out);
    replay_button(out);
}

}  // namespace art
