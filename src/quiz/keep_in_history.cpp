// What the study history keeps of an answer: the question as it was asked,
// the row chosen and how it was judged.
#include "quiz/quiz_state.h"
#include "core/scene_state.h"
#include "history/history.h"
#include "question_bank/question_bank_state.h"
#include "quiz/question_screen.h"

namespace quiz {

namespace {

constexpr int right_and_quick = 2;
constexpr const char16_t* weak_list_name = u"Weak list";

// The set's whole name: the question file's name without its extension for
// a file set (its label is cut to a few letters for the set panel), else the
// label, which is a media set's folder name.
void set_name_of(int set, FixedText<question_bank::name_size>& name) {
    const question_bank::State& b = question_bank::state;
    const char16_t* label = b.bank.set(set).set_label;
    name.set(label);
    if (set > b.listed_count) return;
    const char16_t* file = b.listed_names[set - 1];
    const size_t length = kit::length16(file);
    const size_t label_length = kit::length16(label);
    size_t stem = length;
    while (stem > 0 && file[stem - 1] != u'.') --stem;
    if (stem <= 1 || label_length > stem - 1) return;
    for (size_t i = 0; i < label_length; ++i)
        if (file[i] != label[i]) return;
    name.set(file);
    name.text[stem - 1] = 0;
}

}  // namespace

void keep_in_history(int result) {
    const question_bank::State& b = question_bank::state;
    const quiz::State& q = quiz::state;
    const int chosen = core::scene_state.chosen_row;
    const bool from_set = !b.weak_flag && b.current_set >= 1 && b.current_set <= question_bank::max_sets;
    history::AnswerNote note;
    if (from_set)
        set_name_of(b.current_set, note.set_name);
    else
        note.set_name.set(weak_list_name);
    note.question.set(b.question_text);
    note.answer.set(b.correct_answer);
    note.choice.set(q.no_score == 0 && chosen >= 1 && chosen <= 4 ? b.choices[chosen - 1].c_str() : u"");
    note.outcome = q.no_score      ? history::Outcome::weak_list
                   : result >= 1   ? history::Outcome::right
                   : chosen == 0   ? history::Outcome::pass
                                   : history::Outcome::wrong;
    note.answer_ms = q.no_score ? q.elapsed_ms - q.hold_ms : q.answer_time;
    note.quick = result == right_and_quick;
    note.review = b.review_flag;
    note.reversed = from_set && b.set_weight[b.current_set - 1] < 0;
    history::note_answer(note);
}

}  // namespace quiz
