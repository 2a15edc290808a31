// The panels that slide over the stage (the shop, the options, the set panel,
// the results and the media screen) open the same way: a few frames of delay,
// then a progress counter climbing to the panel's full size; closing counts the
// progress back. Each panel keeps its own counters in its owner's record and
// names its sizes in one PanelSlide.
#pragma once

namespace core {

// Frames every panel waits before it starts to move.
constexpr int panel_open_delay = 5;

struct PanelSlide {
    int open_delay = panel_open_delay;
    int fully_open = 20;          // progress when the panel stands in place
    int accepts_input_from = 12;  // keys and buttons act once open this far

    // One opening frame: the delay first, then the progress, one step a frame.
    void open_step(int& delay, int& progress) const {
        if (delay < open_delay) ++delay;
        else if (progress < fully_open) ++progress;
    }
    bool accepts_input(int progress) const { return progress >= accepts_input_from; }
    // Every counter of the slide back to closed.
    static void close(int& delay, int& progress, int& closing) {
        delay = 0;
        progress = 0;
        closing = 0;
    }
};

// The dimming layer under a panel: it darkens in three steps as the progress
// climbs (frame 0 of the mat for 1..3, 1 for 4..6, 2 from 7); nothing at 0.
void draw_panel_dimming(int progress);

}  // namespace core
