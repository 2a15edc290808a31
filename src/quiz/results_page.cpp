// One page of the past questions: the question's picture or sound (loaded
// when the page first shows), or its text, and the correct answer.
#include <algorithm>

#include "core/assets.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "core/screen.h"
#include "core/value_helpers.h"
#include "kit/kit.h"
#include "question_bank/question_bank.h"
#include "quiz/results_parts.h"

namespace quiz {

namespace {

using question_bank::PastRecord;

constexpr int content_from_reveal = 8;
// Room for the question folder, a slash and both lines of a media question's
// name; a longer path is not cut, the page shows the question as text.
constexpr size_t path_size = question_bank::name_size + question_bank::long_text_size;
constexpr int wide_answer = 410;
constexpr int narrow_answer_font = 0;
constexpr int wide_answer_font = 2;
constexpr int label_font = 1;

constexpr int picture_x1 = 124;
constexpr int picture_y1 = 298;
constexpr int picture_x2 = 530;
constexpr int picture_y2 = 454;
constexpr int sound_icon_x = 204;
constexpr int sound_icon_y = 348;
constexpr double page_sound_gain = 1.3;
constexpr int max_volume = 255;

constexpr int text_x = 90;
constexpr int line1_y = 298;
constexpr int single_line_drop = 30;
constexpr int line2_x = 110;
constexpr int line2_y = 376;
constexpr int answer_base = 229;
constexpr int single_line_answer_lift = 15;

// 0 for a text page (or a path that does not fit), else the file kind of the
// page's media; the path is written into `path`.
int page_kind(const PastRecord& record, char16_t* path) {
    const question_bank::State& bank = question_bank::state;
    const size_t length = bank.question_folder.size() + 1 + record.line1.size() + record.line2.size();
    if (length >= path_size) {
        path[0] = 0;
        return 0;
    }
    format_text(path, path_size, u"%s/%s%s", bank.question_folder.c_str(), record.line1.c_str(),
                record.line2.c_str());
    return question_bank::question_media_kind(path);
}

void load_page_media(int kind, const char16_t* path) {
    quiz::ResultsScreen& r = quiz::state.results;
    if (kind == 1 || kind == 2) {
        DeleteGraph(r.page_image);
        r.page_image = question_bank::load_question_picture(path);
        return;
    }
    DeleteSoundMem(r.page_sound);
    r.page_sound = question_bank::load_question_sound(path);
    const int volume = std::min(static_cast<int>(core::assets.effect_volume * page_sound_gain), max_volume);
    ChangeVolumeSoundMem(volume, r.page_sound);
    PlaySoundMem(r.page_sound, DX_PLAYTYPE_BACK, TRUE);
}

// The picture as large as the box takes it, in its own shape, centred in
// the box: stretched over the box's wide shape a portrait photo would be
// squashed flat.
void draw_fitted_picture(int picture, int yo, bool transparent) {
    int w = 0;
    int h = 0;
    if (GetGraphSize(picture, &w, &h) != 0 || w <= 0 || h <= 0) return;
    const int box_w = picture_x2 - picture_x1;
    const int box_h = picture_y2 - picture_y1;
    int fit_w = box_w;
    int fit_h = box_h;
    if (static_cast<long long>(w) * box_h > static_cast<long long>(h) * box_w)
        fit_h = static_cast<int>(static_cast<long long>(h) * box_w / w);
    else
        fit_w = static_cast<int>(static_cast<long long>(w) * box_h / h);
    const int x1 = picture_x1 + (box_w - fit_w) / 2;
    const int y1 = yo + picture_y1 + (box_h - fit_h) / 2;
    DrawExtendGraph(x1, y1, x1 + fit_w, y1 + fit_h, picture, transparent);
}

void draw_dark_text(int x, int y, const char16_t* text, int font) {
    const core::Assets& a = core::assets;
    DrawStringToHandle(x, y, text, a.near_black, font, a.white);
}

// Draws the page's picture or sound icon with its label; false when the page
// has neither (a text question, or media that could not be loaded).
bool draw_media(int kind, int yo) {
    const core::Assets& a = core::assets;
    quiz::ResultsScreen& r = quiz::state.results;
    const int label = a.text_font[label_font];
    if ((kind == 1 || kind == 2) && r.page_image != -1) {
        draw_fitted_picture(r.page_image, yo, kind == 1);
        draw_dark_text(text_x, yo + line1_y, u"Q:", label);
        return true;
    }
    if (kind == 3 && r.page_sound != -1) {
        r.page_has_sound = 1;
        DrawGraph(sound_icon_x, yo + sound_icon_y, a.repeat[0], TRUE);
        draw_dark_text(text_x, yo + line1_y, u"Sound Quiz", label);
        return true;
    }
    return false;
}

}  // namespace

void draw_results_page() {
    quiz::ResultsScreen& r = quiz::state.results;
    const core::Assets& a = core::assets;
    const int yo = core::screen.y_offset;
    if (r.page_reveal < content_from_reveal) {
        r.page_loaded = 0;
        r.page_has_sound = 0;
        return;
    }
    const PastRecord& record = question_bank::state.past_log[r.page];
    char16_t path[path_size];
    const int kind = page_kind(record, path);
    if (!r.page_loaded) {
        const int width = GetDrawStringWidthToHandle(record.answer, -1, a.text_font[label_font]);
        r.answer_font = width < wide_answer ? wide_answer_font : narrow_answer_font;
        if (kind >= 1 && kind <= 3) load_page_media(kind, path);
        r.page_loaded = 1;
    }
    r.page_has_sound = 0;
    const bool media = draw_media(kind, yo);
    const bool single_line = record.line2.empty();
    if (!media) {
        draw_dark_text(text_x, yo + line1_y + (single_line ? single_line_drop : 0), record.line1, a.text_font[label_font]);
        if (!single_line) draw_dark_text(line2_x, yo + line2_y, record.line2, a.text_font[label_font]);
    }
    const int lift = kind == 0 && single_line ? single_line_answer_lift : 0;
    const int f = r.answer_font;
    draw_dark_text(text_x, yo + 2 * (answer_base - f - lift), record.answer, a.text_font[f]);
}

}  // namespace quiz
