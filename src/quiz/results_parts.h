// The pieces of the results screen drawn while it is open.
#pragma once

namespace quiz {

// Status panel, symbol table, statistics, the past-question window and the page number.
void draw_results_frame(int best_coins);
// The past question of the current page: text, picture or sound, and its answer.
void draw_results_page();
// The study-history page that follows the nine past questions, and whether
// there is a history to show on it.
void draw_history_page();
bool history_page_ready();
// How high the avatar (at x 645) and its pet (at x 658) stand while the
// screen opens, sways and closes.
void place_results_avatar();

}  // namespace quiz
