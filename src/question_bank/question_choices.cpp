// The four answer choices: the correct answer at a random place among three
// wrong ones, drawn from the same set or from the weak list, with filler
// words standing in for duplicates.
#include "kit/kit.h"
#include "question_bank/question_bank.h"
#include "core/value_helpers.h"

namespace question_bank {

using namespace question_bank;

namespace {

// Set questions: parity draws, then comparison draws for wrong choices 1..3.
constexpr int parity_draw_limit = 20;
constexpr int comparison_draw_limit[3] = {100, 120, 160};
// Weak-list questions: redraws shared by all three wrong choices.
constexpr int weak_redraw_limit = 50;
// Filler indices: GetRand(19) + 1 (1..20); a third collision takes 22..25.
constexpr int filler_draw_range = 19;
constexpr int filler_spare_first = 22;
constexpr int filler_spare_range = 3;

// Where C (0) and W1..W3 (1..3) go for each correct position c.
constexpr int set_arrangement[4][4] = {
    {0, 1, 2, 3},  // c = 0: C,  W1, W2, W3
    {3, 0, 1, 2},  // c = 1: W3, C,  W1, W2
    {2, 3, 0, 1},  // c = 2: W2, W3, C,  W1
    {1, 2, 3, 0},  // c = 3: W1, W2, W3, C
};
constexpr int weak_arrangement[4][4] = {
    {0, 1, 2, 3},  // c = 0: C,  W1, W2, W3
    {1, 0, 2, 3},  // c = 1: W1, C,  W2, W3
    {2, 1, 0, 3},  // c = 2: W2, W1, C,  W3
    {3, 1, 2, 0},  // c = 3: W3, W1, W2, C
};

bool same(const char16_t* a, const char16_t* b) { return compare_text(a, b) == 0; }

// Replaces duplicates of the correct answer or of earlier choices with
// filler words (compared before any replacement), then places the choices.
void place_choices(const char16_t* wrong[3], int c, const int (&arrangement)[4][4]) {
    State& s = state;
    const char16_t* correct = s.correct_answer;
    int f1 = 0, f2 = 0, f3 = 0;
    if (same(wrong[0], correct)) f1 = GetRand(filler_draw_range) + 1;
    if (same(wrong[1], correct) || same(wrong[1], wrong[0])) {
        f2 = GetRand(filler_draw_range) + 1;
        if (f2 == f1) f2 += 1;
    }
    if (same(wrong[2], correct) || same(wrong[2], wrong[0]) || same(wrong[2], wrong[1])) {
        f3 = GetRand(filler_draw_range) + 1;
        if (f3 == f1 || f3 == f2) f3 = GetRand(filler_spare_range) + filler_spare_first;
    }
    const int filler[3] = {f1, f2, f3};
    const char16_t* pieces[4] = {correct};
    for (int k = 0; k < 3; ++k) pieces[k + 1] = filler[k] ? s.filler_words[filler[k]].c_str() : wrong[k];
    for (int row = 0; row < 4; ++row) s.choices[row].set(pieces[arrangement[c][row]]);
    s.correct_choice = c + 1;
}

}  // namespace

void build_set_choices() {
    State& s = state;
    const QuestionSet& set = s.bank.set(s.current_set);
    const int n = set.question_count;
    const int m = n - 1 < 10 ? 1 : 2;
    const int p = s.question_index % m;
    const bool forward = s.set_weight[s.current_set - 1] >= 0;
    auto text = [&](int d) -> const char16_t* { return forward ? set.rows[d].answer : set.rows[d].question; };

    const char16_t* wrong[3] = {};
    for (int k = 0; k < 3; ++k) {
        auto taken = [&](int d) {
            if (same(text(d), s.correct_answer)) return true;
            for (int j = 0; j < k; ++j)
                if (same(text(d), wrong[j])) return true;
            return false;
        };
        int draws = 1;
        int d = GetRand(n - 1);
        while (d % m != p && draws < parity_draw_limit) {
            d = GetRand(n - 1);
            ++draws;
        }
        // The parity test has no limit: with 11 or more rows both parities exist.
        while ((taken(d) && draws < comparison_draw_limit[k]) || d % m != p) {
            d = GetRand(n - 1);
            ++draws;
        }
        wrong[k] = text(d);
    }
    place_choices(wrong, GetRand(3), set_arrangement);
}

void build_weak_choices() {
    State& s = state;
    const int k = s.weak_count;
    const int c = GetRand(3);
    int redraws = 0;
    int picked[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto repeats = [&](int x) {
            if (x == s.weak_pick) return true;
            for (int j = 0; j < i; ++j)
                if (x == picked[j]) return true;
            return false;
        };
        picked[i] = GetRand(k - 1);
        while (repeats(picked[i]) && redraws < weak_redraw_limit) {
            picked[i] = GetRand(k - 1);
            ++redraws;
        }
    }
    const char16_t* wrong[3] = {s.weak_list[picked[0]].answer, s.weak_list[picked[1]].answer,
                                s.weak_list[picked[2]].answer};
    place_choices(wrong, c, weak_arrangement);
}

}  // namespace question_bank
