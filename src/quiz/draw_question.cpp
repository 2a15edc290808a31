// The question in the middle of the stage: its text, picture or replay icon,
// revealed once the text is rendered and any picture or sound has loaded.
#include <algorithm>

#include "core/stage_layout.h"
#include "kit/kit.h"
#include "question_bank/question_bank_state.h"
#include "quiz/question_screen.h"
#include "quiz/quiz_state.h"
#include "core/assets.h"
#include "core/screen.h"
#include "core/stage_shake.h"

namespace quiz {

namespace {

// reveal_frame: 23 render, 24..26 wait for the medium, 27 medium ready, 28.. drawn.
constexpr int render_anew = 23;
constexpr int media_ready = 27;
constexpr int first_drawn = 28;
constexpr int zoomed_in = 34;
constexpr double zoom_start = 0.125;
constexpr double zoom_step = 7.0 / 48.0;

// Text wider than this (half width) is squeezed into the box below.
constexpr int centred_max_half_w = 375;
constexpr int box_x1 = 105, box_y1 = 240, box_x2 = 855;
// The answer-size option 3 puts the text at the top left.
constexpr int left_aligned_style = 3;
constexpr int corner_max_half_w = 300;
constexpr int corner_x1 = 118, corner_y1 = 79, corner_x2 = 718;
constexpr int text_centre_y = 32;

constexpr int png_picture = 1;
constexpr int sound_question = 3;
constexpr int replay_icon_frame = 1;
constexpr int replay_cx = 110, replay_cy = 40;
// The question's own sound plays a little louder than the effects.
constexpr double question_sound_gain = 1.3;
constexpr int max_volume = 255;

double zoom(int frame) {
    if (frame >= zoomed_in) return 1.0;
    return zoom_start + (frame - first_drawn) * zoom_step;
}

void medium_ready() {
    question_bank::State& b = question_bank::state;
    if (b.media_kind == sound_question) {
        const int volume = std::min(static_cast<int>(core::assets.effect_volume * question_sound_gain), max_volume);
        ChangeVolumeSoundMem(volume, b.question_sound);
        PlaySoundMem(b.question_sound, DX_PLAYTYPE_BACK, TRUE);
    } else if (b.media_kind != 0 && b.question_image != -1) {
        int w = 0;
        int h = 0;
        GetGraphSize(b.question_image, &w, &h);
        quiz::state.picture_scale = picture_scale_for(w, h);
    }
}

void draw_text(int dx, int dy) {
    const quiz::State& q = quiz::state;
    if (q.text_image == -1) return;
    const int half_w = q.text_half_width;
    // A squeezed canvas keeps its rows 1:1: the rows under the 64-row layout
    // (descenders of the last line) hang below the box.
    int canvas_w = 0;
    int canvas_h = 0;
    GetGraphSize(q.text_image, &canvas_w, &canvas_h);
    const int corner_y2 = corner_y1 + canvas_h;
    const int box_y2 = box_y1 + canvas_h;
    if (q.text_style == left_aligned_style) {
        if (half_w < corner_max_half_w)
            DrawGraph(corner_x1 + dx, corner_y1 + dy, q.text_image, TRUE);
        else
            DrawExtendGraph(corner_x1 + dx, corner_y1 + dy, corner_x2 + dx, corner_y2 + dy, q.text_image, TRUE);
    } else if (half_w < centred_max_half_w) {
        DrawRotaGraph2(stage::centre_x + dx, stage::picture_centre_y + dy, half_w, text_centre_y, 1.0, 0.0, q.text_image, TRUE);
    } else {
        DrawExtendGraph(box_x1 + dx, box_y1 + dy, box_x2 + dx, box_y2 + dy, q.text_image, TRUE);
    }
}

void draw_revealed() {
    const quiz::State& q = quiz::state;
    const question_bank::State& b = question_bank::state;
    const int dx = 2 * core::stage_shake.shake_x;
    const int dy = core::screen.y_offset + 2 * core::stage_shake.shake_y;
    const double z = zoom(q.reveal_frame);
    if (b.media_kind == 0) {
        draw_text(dx, dy);
    } else if (b.media_kind == sound_question) {
        DrawRotaGraph2(stage::centre_x + dx, stage::picture_centre_y + dy, replay_cx, replay_cy, z, 0.0,
                       core::assets.repeat[replay_icon_frame], TRUE);
    } else if (b.question_image != -1) {
        int w = 0;
        int h = 0;
        GetGraphSize(b.question_image, &w, &h);
        DrawRotaGraph2(stage::centre_x + dx, stage::picture_centre_y + dy, w / 2, h / 2, q.picture_scale * z, 0.0, b.question_image,
                       b.media_kind == png_picture ? TRUE : FALSE);
    }
}

}  // namespace

void draw_question(int active) {
    quiz::State& q = quiz::state;
    if (!active) {
        q.reveal_frame = render_anew;
        return;
    }
    if (q.correct_shown) return;
    if (q.reveal_frame == render_anew) {
        q.load_frames = 0;
        render_question_text();
    }
    poll_question_media();
    if (q.reveal_frame == media_ready) medium_ready();
    if (q.reveal_frame >= first_drawn) draw_revealed();
}

}  // namespace quiz
