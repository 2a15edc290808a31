// The tip cards the avatar holds up in the hub: system/talk/tips1.png ..
// Each is drawn about (0, height - 84), which sits at the avatar's hands.
#include <string>

#include "draw.h"
#include "families.h"
#include "text.h"

namespace art {

namespace {

// Twenty tips. Cards are numbered in this order starting at 1, so inserting a tip renumbers every
// later file name.
constexpr const char* tips[] = {
    "Test yourself instead of rereading. Pulling an answer out of memory is what makes it stick.",
    "Short sessions every day beat one long cram: ten minutes today, ten more tomorrow.",
    "Space your reviews. See a hard item again after a day, then after three days, then after a week.",
    "Mix your topics. Switching between sets teaches you to pick the right idea, not just the next one.",
    "Say the answer out loud before you choose. Speaking makes you really recall it.",
    "A wrong answer is useful: it shows exactly what to study next. Put it on your weak list.",
    "Write your own questions. Turning notes into questions is already half of the learning.",
    "Keep each question small. One fact per line is easier to learn than a whole paragraph.",
    "Explain it to a friend, or to your pet. If you can teach it, you know it.",
    "Sleep is study time too: your brain sorts out the day's learning while you rest.",
    "Link a new fact to something you already know. A silly picture in your head helps a lot.",
    "When you start guessing, take a break. A short walk brings your focus back.",
    "Ask a set the other way round (give it a weight below zero). Knowing both directions makes it solid.",
    "Start with the hardest set while your mind is fresh, and end with an easy one.",
    "Put it in your own words. Copying a definition is not the same as understanding it.",
    "Pictures and sounds work too: a folder of images becomes a quiz of its own.",
    "Set a small goal, like five right answers in a row, and celebrate when you get there.",
    "Put your phone in another room. Even a silent phone on the desk pulls at your attention.",
    "Review just before you sleep and once more after you wake up.",
    "Forgetting is normal. Every time you learn something again, it stays a little longer.",
};

// Each card is 420 by 280. It has a translucent shadow, the cream card with a thick outline, a
// teal header bar with a yellow badge, and the wrapped tip text below.
void card(Output& out, int n, const char* tip) {
    const int w = 420, h = 280;
    Canvas cv(w, h);
    cairo_t* cr = cv.cr();
    // The shadow is shifted 3 right and 6 down from the card and is 2 pixels shorter, so it shows
    // along the right and bottom edges.
    round_rect(cr, 6, 10, w - 12, h - 16, 22);
    set(cr, pal::night, 0.35);
    cairo_fill(cr);
    round_rect(cr, 3, 4, w - 12, h - 14, 22);
    shade(cr, pal::cream, 0.3);
    outline(cr, line::big);
    round_rect(cr, 18, 16, w - 42, 46, 14);
    body(cr, pal::teal, line::mid);
    circle(cr, 46, 39, 14);
    body(cr, pal::yellow, 2);
    // The badge circle and its "!" share the centre (46, 39), and text centres on the ink, so the
    // mark sits in the middle of the circle.
    text(cr, "!", 46, 39, TextStyle{18, true, pal::ink}, Align::centre);
    // The header text starts at x 70, just past the badge's right edge at 60, with a 2.5 pixel ink
    // edge.
    text(cr, "STUDY TIP " + std::to_string(n), 70, 39, TextStyle{22, true, pal::white, 2.5});
    // The tip wraps within 360 pixels starting at x 28. The returned block height is not used, so
    // the card size does not follow the text length.
    paragraph(cr, tip, 28, 80, w - 60, TextStyle{21, true, pal::navy}, Align::left, 1.15);
    out.png(cv, "system/talk/tips" + std::to_string(n) + ".png");
}

}  // namespace

void make_tips(Output& out) {
    int n = 0;
    // Pre-increment numbers the cards from 1, writing tips1.png through tips20.png.
    for (const char* tip : tips) card(out, ++n, tip);
}

}  // namespace art
