// What the set panel draws once it is open: the costume board, the set list
// with its weights and the reveal of a newly won costume.
#pragma once

namespace quiz {

// The board, the title and the 25 places of the set list.
void set_panel_lists();
// The prize waiting in last_prize, pulsing on its costume button.
void set_panel_reveal();

}  // namespace quiz
