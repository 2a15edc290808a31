// Leaving the program: the exit screen, the no-question-files screen and the
// speech window with its talking avatar that both show.
#pragma once

namespace options {

// One frame; 1 once finished (the program then ends). Saves on its first frame.
int exit_screen();
// One frame; 1 once finished (the program then ends). Saves nothing.
int no_question_screen();
enum class SaveOnClose {
    saved,       // the progress is on disk
    failed,      // it is not: the game should say so and stay open
    given_up,    // it failed before and the learner closed again: leave unsaved
    not_needed,  // the exit screen has dealt with it, or nothing is to be saved
};
// Saves before the window closes (the desktop's close or the close corner, a
// stop signal, a lost display), unless the exit screen has dealt with it or
// the program is ending for lack of question files.
SaveOnClose save_on_close();

// One frame of the speech window at (x, y) of the 540-pixel layout.
void message_window(int x, int y, const char16_t* line1, const char16_t* line2, const char16_t* line3, int font);
// One frame of the large avatar beside the speech window: it bobs, glides in
// from the right and sets the window's anchor offsets.
void talking_avatar(int face);

}  // namespace options
