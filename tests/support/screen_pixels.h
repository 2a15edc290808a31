// Reading back what was drawn: a region of the back screen as pixels, its
// separate pieces, and screenshots into the folder named by REELWISE_SHOTS.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Pixels {
    int x = 0;  // the region's place on the screen
    int y = 0;
    int w = 0;
    int h = 0;
    std::vector<uint32_t> argb;
    uint32_t at(int px, int py) const { return argb[static_cast<size_t>(py) * w + px]; }
};

// The region (clipped to the screen) of the back screen as drawn so far.
Pixels read_back(int x, int y, int w, int h);
// Pieces of touching pixels (eight neighbours) that stand out from
// `background`; faint fringes and specks of a few pixels are left out.
int count_pieces(const Pixels& p, uint32_t background);
// The folder of REELWISE_SHOTS, or "" when screenshots are not wanted.
std::string shot_folder();
// Writes the back screen as a PNG.
void save_back_screen(const std::string& path);
