// Choosing and preparing the next question: where it comes from (a fresh
// draw, the review queue or the weak list), its set and row, its picture or
// sound, its layout, its choices and its quick-answer limit.
#include <cstdlib>

#include "core/background_load.h"
#include "kit/kit.h"
#include "question_bank/text_buffers.h"
#include "question_bank/question_bank.h"
#include "core/assets.h"
#include "core/scene_state.h"
#include "core/value_helpers.h"

namespace question_bank {

using namespace question_bank;

namespace {

constexpr int set_id_base = 100;
constexpr int id_set_modulus = 1000;  // question_id = index * 1000 + 100 + set number
constexpr int pick_set_attempts = 150;
constexpr int max_review_counter = 10;
constexpr int review_counter_start = 3;   // reviews are asked once the counter passes this

// Quick-answer limit: base + 800 ms, plus time to read the question and choices.
constexpr int quick_extra_ms = 800;
constexpr double quick_per_question_px = 2.25;
constexpr double quick_per_choice_px = 0.35;
constexpr int media_path_size = name_size + long_text_size;

// Review chances by queue length n: GetRand(range) == 0 for n in [min, max]
// (an empty queue never gives a review).
struct Chance {
    int range;
    int min;
    int max;
};
constexpr Chance review_chances[] = {
    {10, 1, 4},
    {7, 5, 7},
    {4, 8, review_slots},
};
// Weak-list chances by weak_count, once weak_counter passes 1.
constexpr Chance weak_chances[] = {
    {6, 1, 9},
    {4, 10, 24},
    {3, 25, weak_slots},
};

bool try_chances(const Chance (&chances)[3], int n) {
    for (const Chance& chance : chances)
        if (GetRand(chance.range) == 0 && n >= chance.min && n <= chance.max) return true;
    return false;
}

// Takes the oldest review entry; false when it names no loaded question.
bool pop_review(int n) {
    State& s = state;
    const int id = s.review_queue[n - 1];
    s.review_queue[n - 1] = 0;
    const int set = id % id_set_modulus - set_id_base;
    const int index = id / id_set_modulus;
    if (set < 1 || set > s.bank.set_count || index < 0 || index >= s.bank.set(set).question_count)
        return false;
    s.reviewed_id = id;
    return true;
}

// Starts the background load of the question's picture or sound; a question
// whose medium cannot be loaded is shown as its text.
void start_media_load() {
    State& s = state;
    char16_t path[media_path_size];
    if (!join_path(path, media_path_size, s.question_folder, u"/", s.question_text)) {
        s.media_kind = 0;
        return;
    }
    if (s.media_kind == 1 || s.media_kind == 2) {
        DeleteGraph(s.question_image);
        SetUseASyncLoadFlag(TRUE);
        s.picture_loading = true;
        s.question_image = load_question_picture(path);
        SetUseASyncLoadFlag(FALSE);
        if (s.question_image == -1) s.media_kind = 0;
        s.question_image_width = s.question_image_height = 0;
        GetGraphSize(s.question_image, &s.question_image_width, &s.question_image_height);
    } else {
        DeleteSoundMem(s.question_sound);
        SetUseASyncLoadFlag(TRUE);
        s.sound_loading = true;
        s.question_sound = load_question_sound(path);
        SetUseASyncLoadFlag(FALSE);
        if (s.question_sound == -1) s.media_kind = 0;
    }
    core::mark_loading();
}

}  // namespace

void decide_question_source() {
    State& s = state;
    int n = 0;
    for (int i = 0; i < review_slots; ++i)
        if (s.review_queue[i] != 0) n = i + 1;
    s.review_flag = false;
    if (s.review_threshold == 0) s.review_counter = 0;
    if (n > 0 && s.review_counter < max_review_counter) ++s.review_counter;
    if (s.review_counter > review_counter_start && try_chances(review_chances, n)) {
        // An entry that names no loaded question is dropped; a fresh one is drawn.
        s.review_flag = pop_review(n);
        s.review_counter = 0;
    }
    s.weak_flag = false;
    if (s.review_flag) return;
    if (s.weak_count >= 1) ++s.weak_counter;
    if (s.weak_counter > 1 && try_chances(weak_chances, s.weak_count)) {
        s.weak_flag = true;
        s.weak_counter = 0;
    }
}

int pick_set() {
    const State& s = state;
    int total = 0;
    for (const QuestionSet& set : s.bank.sets) total += set.question_count;
    int set = 1;
    for (int attempt = 1; attempt <= pick_set_attempts; ++attempt) {
        const int r = GetRand(total);
        set = max_sets;
        int sum = 0;
        for (int k = 1; k <= max_sets; ++k) {
            sum += s.bank.set(k).question_count;
            if (sum > r) {
                set = k;
                break;
            }
        }
        if (set > s.bank.set_count) set = s.bank.set_count;
        if (set < 1 || set > max_sets) set = 1;
        if (attempt == pick_set_attempts) break;
        const int weight = std::abs(s.set_weight[set - 1]);
        if (GetRand(s.max_weight - 1) > weight - 1 || weight == 0) continue;
        break;
    }
    return set;
}

int draw_number(int n, int* history, int h) {
    if (n < 1 || n <= h) return 0;
    int x = GetRand(n - 1) + 1;
    for (int i = 0; i < h;) {
        if (history[i] == x) {
            x = GetRand(n - 1) + 1;
            i = 0;
        } else {
            ++i;
        }
    }
    for (int i = h - 1; i > 0; --i) history[i] = history[i - 1];
    history[0] = x;
    return x;
}

bool prepare_question() {
    State& s = state;
    if (s.bank.set_count < 1) return false;
    core::set_scene_frames(0);
    core::set_answer_result(0);
    s.question_start_time = GetNowCount();
    s.picture_loading = s.sound_loading = false;

    decide_question_source();
    int set = pick_set();
    const int n = s.bank.set(set).question_count;
    const int h = n - 1 < history_size ? n - 1 : history_size;
    const int index = s.review_flag ? s.reviewed_id / id_set_modulus
                              : draw_number(n, s.recent_numbers, h) - 1;

    // The source text is what the layout and the quick limit measure.
    const char16_t* source;
    if (s.weak_flag) {
        s.weak_pick = GetRand(s.weak_count - 1);
        source = s.weak_list[s.weak_pick].question;
        s.correct_answer.set(s.weak_list[s.weak_pick].answer);
    } else {
        if (s.review_flag) set = s.reviewed_id % id_set_modulus - set_id_base;
        s.current_set = set;
        s.question_index = index;
        s.question_id = index * id_set_modulus + set_id_base + set;
        const QuestionRow& row = s.bank.set(set).rows[index];
        const bool forward = s.set_weight[set - 1] >= 0;
        source = forward ? row.question : row.answer;
        s.correct_answer.set(forward ? row.answer : row.question);
    }
    s.question_text.set(source);

    s.media_kind = question_media_kind(s.question_text);
    if (s.media_kind >= 1) start_media_load();

    const int font = core::assets.plain_font[3];
    lay_out_question();

    if (s.weak_flag)
        build_weak_choices();
    else
        build_set_choices();

    s.choices_width = 0;
    for (const auto& choice : s.choices) s.choices_width += s.measure_text(choice, -1, font);
    s.quick_limit = static_cast<int>((s.quick_base + quick_extra_ms) + s.question_width * quick_per_question_px +
                                     s.choices_width * quick_per_choice_px);
    log_question();
    return true;
}

}  // namespace question_bank
