// The blinking marker at the bottom right while a screen waits for a key.
#include "kit/kit.h"
#include "quiz/hub_pieces.h"
#include "quiz/quiz_state.h"
#include "core/assets.h"
#include "core/screen.h"

namespace quiz {

namespace {

constexpr int cycle = 16;
constexpr int frames_per_picture = 4;
constexpr int marker_x = 904;
constexpr int marker_y = 490;

}  // namespace

void draw_next_page_marker() {
    quiz::State& q = quiz::state;
    if (q.next_page_marker != 1) return;
    if (++q.marker_counter > cycle) q.marker_counter = 1;
    // 0..3 and 16 show picture 0, then one picture per four frames.
    const int picture = (q.marker_counter % cycle) / frames_per_picture;
    DrawGraph(marker_x, core::screen.y_offset + marker_y, core::assets.kaigyouwakutuki[picture], TRUE);
}

void set_next_page_marker(int shown) { quiz::state.next_page_marker = shown; }

}  // namespace quiz
