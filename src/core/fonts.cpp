// The fonts, in their creation order: the Georgia Bold faces by size, the
// faces of system/sys.txt, one Mincho face, then the two answer faces.
#include "kit/kit.h"
#include "core/assets.h"
#include "core/sys_settings.h"

namespace {

constexpr const char16_t* georgia = u"Georgia Bold";
constexpr const char16_t* mincho = u"ＭＳ 明朝";
constexpr int settings_thickness = 4;
// The answer-size option from this value on uses the smaller answer faces.
constexpr int small_answer_style = 2;

struct GeorgiaFace {
    int core::Assets::*font;
    int size;
    int thickness;
};
constexpr GeorgiaFace georgia_faces[] = {
    {&core::Assets::georgia_32, 32, 4}, {&core::Assets::georgia_60, 60, 4},
    {&core::Assets::georgia_38, 38, 6}, {&core::Assets::georgia_36, 36, 5},
    {&core::Assets::georgia_34, 34, 4}, {&core::Assets::georgia_28, 28, 4},
    {&core::Assets::georgia_40, 40, 4},
};
constexpr int georgia_40_space = -2;

// A face of system/sys.txt.
int settings_font(int size, int type) {
    return CreateFontToHandle(core::settings.font_name.c_str(), size, settings_thickness, type, core::settings.font_charset,
                              -1, FALSE, -1);
}

}  // namespace

void load_fonts(int text_style) {
    core::Assets& a = core::assets;
    for (const GeorgiaFace& g : georgia_faces)
        a.*g.font = CreateFontToHandle(georgia, g.size, g.thickness, DX_FONTTYPE_ANTIALIASING,
                                       DX_CHARSET_DEFAULT, -1, FALSE, -1);
    SetFontSpaceToHandle(georgia_40_space, a.georgia_40);

    const bool plain = core::settings.font_plain == 1;
    const int type = plain ? DX_FONTTYPE_NORMAL : DX_FONTTYPE_ANTIALIASING;
    a.text_font[0] = settings_font(19, type);
    a.text_font[1] = settings_font(21, type);
    a.text_font[2] = settings_font(22, type);
    a.text_font[3] = settings_font(30, type);
    a.text_font[4] = settings_font(plain ? 30 : 34, type);
    a.plain_font[3] = settings_font(30, DX_FONTTYPE_NORMAL);
    a.plain_font[4] = settings_font(34, DX_FONTTYPE_NORMAL);
    a.message_font = a.text_font[0];
    a.question_font = a.plain_font[3];
    a.mincho_24 = CreateFontToHandle(mincho, 24, 8, DX_FONTTYPE_ANTIALIASING, DX_CHARSET_DEFAULT,
                                     -1, FALSE, -1);
    remake_answer_fonts(text_style);
}

void remake_answer_fonts(int text_style) {
    core::Assets& a = core::assets;
    DeleteFontToHandle(a.text_font[5]);
    DeleteFontToHandle(a.plain_font[5]);
    const int size = text_style < small_answer_style ? 29 : 26;
    a.text_font[5] = settings_font(size, DX_FONTTYPE_ANTIALIASING);
    a.plain_font[5] = settings_font(size, DX_FONTTYPE_NORMAL);
}

void draw_shadowed_text(int x, int y, const char16_t* text, int k) {
    const core::Assets& a = core::assets;
    DrawStringToHandle(x + 3, y + 3, text, a.near_black, a.plain_font[k]);
    DrawStringToHandle(x + 2, y + 2, text, a.near_black, a.plain_font[k]);
    // A dark edge all round: the drop shadow alone leaves the top and left
    // of white letters bare on a cream tile, the sky or a white picture.
    constexpr int edge[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (const auto& d : edge) DrawStringToHandle(x + d[0], y + d[1], text, a.near_black, a.text_font[k]);
    DrawStringToHandle(x, y, text, a.white, a.text_font[k]);
}
