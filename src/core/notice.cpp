#include "core/notice.h"

#include "core/assets.h"
#include "kit/kit.h"

namespace {

constexpr int pad_x = 14;
constexpr int pad_y = 7;
constexpr int box_alpha = 200;

}  // namespace

void draw_notice(int centre_x, int top, const char16_t* text, int font) {
    const core::Assets& a = core::assets;
    const int w = GetDrawStringWidthToHandle(text, -1, font);
    const int h = GetFontLineSpaceToHandle(font);
    if (w <= 0 || h <= 0) return;
    const int x = centre_x - w / 2;
    SetDrawBlendMode(DX_BLENDMODE_PMA_ALPHA, box_alpha);
    DrawBox(x - pad_x, top, x + w + pad_x, top + h + 2 * pad_y, a.near_black, TRUE);
    SetDrawBlendMode(DX_BLENDMODE_PMA_ALPHA, 255);
    DrawStringToHandle(x, top + pad_y, text, a.white, font);
}
