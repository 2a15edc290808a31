/*
 * Draws the text-file error message over what is already on screen: a translucent near-black band,
 * then five fixed lines, each centred on one column in the first text font. It only draws;
 * flipping the screen and waiting are left to the caller.
 */
#include "kit/kit.h"
#include "core/assets.h"
#include "shell/startup.h"

namespace shell {

namespace {

// Each line starts at centre_x minus half its measured width, so a 400-pixel-wide line starts at x
// 283.
constexpr int centre_x = 483;
struct ErrorLine {
    const char16_t* text;
    int y;
};
constexpr ErrorLine error_lines[] = {
    {u"(フォルダを解凍してから起動してね！)", 173},
    {u"An error related to text file occurred!!", 233},
    {u"Some vital text files or contents", 293},
    {u"of the files might be deleted.", 353},
    {u"(The settings file system/sys.txt is missing or incomplete.)", 413},
};
// A dark band under the lines keeps them readable over the title art.
constexpr int band_left = 20;
constexpr int band_right = 940;
constexpr int band_top = 150;
constexpr int band_bottom = 460;
constexpr int band_blend = 220;

}  // namespace

void show_text_file_error() {
    const core::Assets& a = core::assets;
    const int font = a.text_font[0];
    // The band alone is drawn at blend 220; resetting to 255 before the loop makes the text
    // opaque.
    SetDrawBlendMode(DX_BLENDMODE_PMA_ALPHA, band_blend);
    DrawBox(band_left, band_top, band_right, band_bottom, a.near_black, TRUE);
    SetDrawBlendMode(DX_BLENDMODE_PMA_ALPHA, 255);
    for (const ErrorLine& line : error_lines) {
        const int w = GetDrawStringWidthToHandle(line.text, -1, font);
        DrawStringToHandle(centre_x - w / 2, line.y, line.text, a.white, font);
    }
}

}  // namespace shell
