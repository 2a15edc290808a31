#include "core/shell_state.h"
#include "core/question_bank_state.h"
#include "core/hit_regions.h"
#include "quiz/set_panel.h"

int run_set_panel() {
    return 1;
}

void set_panel_regions() {
    using namespace hit_regions;
    const int yo = shell::state.y_offset;
    const int n = question_bank::state.bank.set_count;
    for (int r = 0; r < 10; ++r) {
        const int f = yo + 39 + 50 * r;
        add_button(100, f - 14, r < n, 1011 + 10 * r);
        add_button(200, f - 14, r < n, 1012 + 10 * r);
        add_button(350, f - 14, r + 10 < n, 1111 + 10 * r);
        add_button(450, f - 14, r + 10 < n, 1112 + 10 * r);
        add_button(600, f - 14, r + 20 < n, 1211 + 10 * r);
        add_button(700, f - 14, r + 20 < n, 1212 + 10 * r);
    }
    constexpr int column_x[3] = {623, 743, 863};
    constexpr int button_codes[3][4] = {
        {2000, 2001, 2002, 2009},
        {2003, 2004, 2005, 2010},
        {2006, 2007, 2008, 0},
    };
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 4; ++row)
            if (button_codes[c][row] != 0)
                add_button(column_x[c], yo + 317 + 50 * row, true, button_codes[c][row]);
}
