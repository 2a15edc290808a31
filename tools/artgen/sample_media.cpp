// Sample media of the run folder: two backdrop pictures for img/, and the
// picture and sound question sets (their file names are the answers).
#include <cmath>
#include <string>

#include "draw.h"
#include "families.h"
#include "synth.h"
#include "text.h"

namespace art {

namespace {

// Vertical gradient from top at y 0 to low at y h, filling the whole picture; the pattern is
// released once the fill has used it.
void sky(cairo_t* cr, int w, int h, Rgb top, Rgb low) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, low.r, low.g, low.b);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A ridge across the 960 × 540 picture, closed down to the bottom corners and shaded; the path is
// cleared afterwards so the next shape starts empty.
void hill(cairo_t* cr, double base, double amp, double phase, Rgb c) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 540);
    // y = base - amp sin(x / 160 + phase): one wave spans about 1005 px, so each hill shows
    // roughly one rise and fall, and phase slides it sideways.
    for (int x = 0; x <= 960; x += 8) cairo_line_to(cr, x, base - amp * std::sin(x / 160.0 + phase));
    cairo_line_to(cr, 960, 540);
    cairo_close_path(cr);
    shade(cr, c, 0.4);
    cairo_new_path(cr);
}

void backdrops(Output& out) {
    {
        Canvas cv(960, 540);
        cairo_t* cr = cv.cr();
        sky(cr, 960, 540, hex(0x7CC6F2), hex(0xD8F0FF));
        glow(cr, 760, 110, 30, 120, pal::yellow, 0.7);
        circle(cr, 760, 110, 42);
        flat(cr, pal::yellow);
        cairo_new_path(cr);
        for (int i = 0; i < 4; ++i) {
            // Four clouds 230 px apart, alternating between y 80 and y 130; each is three discs
            // with the middle one raised 14 px.
            const double x = 120 + i * 230, y = 80 + (i % 2) * 50;
            for (int k = 0; k < 3; ++k) circle(cr, x + k * 30, y - (k == 1 ? 14 : 0), 26);
            set(cr, pal::white, 0.9);
            cairo_fill(cr);
        }
        // Drawn back to front, so each lower ridge overlaps the one behind it.
        hill(cr, 380, 40, 0.0, hex(0x8BD17C));
        hill(cr, 440, 30, 2.0, hex(0x5DB56A));
        hill(cr, 500, 20, 4.0, hex(0x3F9A5A));
        out.png(cv, "img/Green Hills.png");
    }
    {
        Canvas cv(960, 540);
        cairo_t* cr = cv.cr();
        sky(cr, 960, 540, hex(0x1B1E4B), hex(0x6B4A9E));
        Noise n(5);
        for (int i = 0; i < 90; ++i) {
            const double x = (n.next() * 0.5 + 0.5) * 960, y = (n.next() * 0.5 + 0.5) * 360;
            // Star sizes cycle 2, 3, 4 with i % 3, and alpha alternates between 0.5 and 0.8.
            star(cr, x, y, 2 + (i % 3), 0.8, 4);
            set(cr, pal::white, 0.5 + 0.3 * (i % 2));
            cairo_fill(cr);
        }
        // A crescent moon: the full disc clipped by the shadowed one.
        cairo_save(cr);
        // Under the even-odd rule, the rectangle plus the circle clip to everything outside the
        // shadow disc, so only a crescent of the cream disc filled next shows. restore drops the
        // clip and the fill rule.
        cairo_rectangle(cr, 0, 0, 960, 540);
        circle(cr, 222, 108, 46);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        circle(cr, 200, 120, 50);
        set(cr, pal::cream);
        cairo_fill(cr);
        cairo_restore(cr);
        hill(cr, 450, 25, 1.0, hex(0x2C2F6B));
        for (int i = 0; i < 7; ++i) {
            // Heights vary by (i × 37) % 70, so i = 1 gives 97. Each block reaches 70 px below
            // 470, which takes it to the bottom edge at 540.
            const double x = 60 + i * 140, h = 60 + (i * 37) % 70;
            cairo_rectangle(cr, x, 470 - h, 70, h + 70);
            flat(cr, hex(0x232653));
            cairo_new_path(cr);
            for (int k = 0; k < 3; ++k) {
                // Three lit windows per building, alternating between two columns 30 px apart.
                cairo_rectangle(cr, x + 12 + (k % 2) * 30, 490 - h + k * 22, 14, 10);
                set(cr, pal::yellow, 0.8);
                cairo_fill(cr);
            }
        }
        out.png(cv, "img/Night Town.png");
    }
}

// A picture set: shapes on cards, 400 x 400 so the question screen shows
// them at their natural size.
void shape_set(Output& out) {
    struct Shape {
        const char* name;
        Rgb colour;
    };
    const Shape shapes[] = {{"circle", pal::coral},   {"triangle", pal::yellow}, {"square", pal::sky},
                            {"pentagon", pal::mint},  {"hexagon", pal::purple},  {"octagon", pal::red},
                            {"star", pal::gold},      {"heart", pal::pink},      {"rhombus", pal::teal},
                            {"crescent", pal::orange}, {"oval", pal::blue},      {"trapezoid", pal::green}};
    for (const Shape& s : shapes) {
        Canvas cv(400, 400);
        cairo_t* cr = cv.cr();
        round_rect(cr, 10, 10, 380, 380, 36);
        body(cr, pal::cream, line::big);
        const std::string name = s.name;
        const double cx = 200, cy = 200;
        // Vertex i sits at angle turn + 2πi / n on radius r; cairo_line_to with no current point
        // acts as a move, so the first vertex starts the path.
        auto regular = [&](int n, double r, double turn) {
            cairo_new_path(cr);
            for (int i = 0; i < n; ++i) {
                const double a = turn + i * 2 * M_PI / n;
                cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
            }
            cairo_close_path(cr);
        };
        // The triangle's -π/2 puts its apex at the top; the square's π/4 puts its corners on the
        // diagonals so its sides are level.
        if (name == "circle") circle(cr, cx, cy, 130);
        else if (name == "triangle") regular(3, 150, -M_PI / 2);
        else if (name == "square") regular(4, 160, M_PI / 4);
        else if (name == "pentagon") regular(5, 145, -M_PI / 2);
        else if (name == "hexagon") regular(6, 140, 0);
        else if (name == "octagon") regular(8, 140, M_PI / 8);
        else if (name == "star") star(cr, cx, cy + 10, 150, 62, 5);
        else if (name == "heart") heart(cr, cx, cy + 10, 130);
        else if (name == "rhombus") {
            const double r[] = {cx, 50, cx + 110, cy, cx, 350, cx - 110, cy};
            polygon(cr, r, 4);
        } else if (name == "crescent") {
            // The crescent cannot use the shared fill. The path is cleared and the clip keeps
            // everything outside the offset circle, so only the part of the main disc beyond it is
            // filled and outlined. The even-odd rule was set before save and survives restore,
            // hence the explicit reset. This shape writes its own PNG and skips the shared body()
            // call.
            circle(cr, cx, cy, 130);
            circle(cr, cx + 60, cy - 30, 110);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_save(cr);
            cairo_new_path(cr);
            circle(cr, cx + 60, cy - 30, 110);
            cairo_rectangle(cr, 0, 0, 400, 400);
            cairo_clip(cr);
            circle(cr, cx, cy, 130);
            body(cr, s.colour, 5);
            cairo_restore(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            out.png(cv, "questions/Shapes/" + name + ".png");
            continue;
        } else if (name == "oval") ellipse(cr, cx, cy, 160, 100);
        else {
            const double t[] = {110, 110, 290, 110, 350, 290, 50, 290};
            polygon(cr, t, 4);
        }
        body(cr, s.colour, 5);
        out.png(cv, "questions/Shapes/" + name + ".png");
    }
}

// A sound set: Morse code letters, the answer is the letter.
void morse_set(Output& out) {
    struct Letter {
        const char* name;
        const char* code;
    };
    const Letter letters[] = {{"A", ".-"},  {"E", "."},   {"I", ".."},  {"M", "--"},  {"N", "-."},
                              {"O", "---"}, {"S", "..."}, {"T", "-"},   {"K", "-.-"}, {"R", ".-."}};
    // Seconds per dot; a dash lasts three dots, and one dot of silence follows each element.
    const double dot = 0.09;
    for (const Letter& l : letters) {
        // The first tone starts after 0.15 s of lead-in.
        Sound s = silence(0.15);
        double t = 0.15;
        for (const char* c = l.code; *c; ++c) {
            const double len = *c == '.' ? dot : 3 * dot;
            // 6 ms attack and release keep each tone from starting or stopping with a sudden step.
            add_tone(s, t, len, Wave::sine, [](double) { return 660.0; },
                     [len](double x) { return 0.8 * attack_release(x, len, 0.006, 0.006); });
            t += len + dot;
        }
        // Pads 0.3 s beyond the last gap. For K (-.-), t goes 0.15, 0.51, 0.69, 1.05, so the sound
        // lasts 1.35 s.
        s.samples.resize(static_cast<size_t>((t + 0.3) * s.rate), 0.0f);
        finish(s, 0.2);
        out.wav(s, std::string("questions/Morse/") + l.name + ".wav");
    }
}

}  // namespace

void make_sample_media(Output& out) {
    backdrops(out);
    shape_set(out);
    morse_set(out);
}

}  // namespace art
