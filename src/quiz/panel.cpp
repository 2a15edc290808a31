/*
 * Shared close-out; the results screen calls it after resetting its own state.
 */
#include "quiz/panel.h"

#include "quiz/quiz_state.h"
#include "core/stage_cover.h"
#include "question_bank/question_bank_state.h"

void leave_panel() {
    quiz::state.next_page_marker = 0;
    question_bank::restart_question_clock();
    core::uncover_stage();
}
