// Leaving the program: the exit screen, the no-question-files screen and the
// speech window with its talking avatar that both show.
#pragma once

namespace options {

// One frame; 1 once finished (the program then ends). Saves on its first frame.
int exit_screen();
// One frame; 1 once finished (the program then ends). Saves nothing.
int no_question_screen();
// Saves before the window closes (the desktop's close or the close corner),
// unless the exit screen has saved already or the program is ending for lack
// of question files.
void save_on_close();

// One frame of the speech window at (x, y) of the 540-pixel layout.
void message_window(int x, int y, const char16_t* line1, const char16_t* line2, const char16_t* line3, int font);
// One frame of the large avatar beside the speech window: it bobs, glides in
// from the right and sets the window's anchor offsets.
void talking_avatar(int face);

}  // namespace options
