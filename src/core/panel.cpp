/*
 * Leaving a panel clears the page marker, restarts the question timer and marks the panel closed.
 */
#include "core/panel.h"

#include "kit/kit.h"
#include "core/avatar_state.h"
#include "core/question_bank_state.h"
#include "core/quiz_state.h"

void leave_panel() {
    quiz::state.next_page_marker = 0;
    question_bank::state.question_start_time = GetNowCount();
    avatar::state.panel_open = 0;
}
