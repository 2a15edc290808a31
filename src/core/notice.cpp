/*
 * Draws notice boxes: the one-line form fits a padded box round its measured text and passes that
 * layout to the general form, which fills the box, then writes the lines.
 */
#include "core/notice.h"

#include "core/assets.h"
#include "kit/kit.h"

namespace {

constexpr int pad_x = 14;
constexpr int pad_y = 7;
constexpr int box_alpha = 200;

}  // namespace

void draw_notice(const NoticeLayout& layout, const char16_t* const* lines, int count, int font) {
    const core::Assets& a = core::assets;
    // Only the box takes the layout's alpha; going back to 255 draws the text opaque.
    SetDrawBlendMode(DX_BLENDMODE_PMA_ALPHA, layout.box_alpha);
    DrawBox(layout.box_x1, layout.box_y1, layout.box_x2, layout.box_y2, a.near_black, TRUE);
    SetDrawBlendMode(DX_BLENDMODE_PMA_ALPHA, 255);
    for (int i = 0; i < count; ++i)
        DrawStringToHandle(layout.text_x, layout.text_y + i * layout.line_height, lines[i], a.white, font);
}

void draw_notice(int centre_x, int top, const char16_t* text, int font) {
    const int w = GetDrawStringWidthToHandle(text, -1, font);
    const int h = GetFontLineSpaceToHandle(font);
    // Empty text, or a font without line height, draws nothing. For width 100 centred on 480 at
    // top 10 with line height 20, the box spans 416..544 by 10..44 and the text starts at (430,
    // 17).
    if (w <= 0 || h <= 0) return;
    const int x = centre_x - w / 2;
    const NoticeLayout layout{.box_x1 = x - pad_x,
                              .box_y1 = top,
                              .box_x2 = x + w + pad_x,
                              .box_y2 = top + h + 2 * pad_y,
                              .box_alpha = box_alpha,
                              .text_x = x,
                              .text_y = top + pad_y,
                              .line_height = h};
    draw_notice(layout, &text, 1, font);
}
