// Drawing pictures and boxes onto the current draw screen.
#include <cmath>
#include <numbers>

#include "kit/kit_core.h"

namespace {

struct Drawable {
    kit::Sheet* sheet = nullptr;
    SDL_Rect cell{};
};

// The sheet and cell of a handle that can be drawn now; no sheet when
// nothing is to be drawn.
Drawable ready_to_draw(int handle) {
    kit::Core& c = kit::core();
    if (!c.renderer) return {};
    kit::Graph* g = kit::find_graph(handle);
    if (!g || kit::graph_state(*g) != 0) return {};
    kit::Sheet& sheet = *g->sheet;
    if (!sheet.texture || c.draw_screen == handle) return {};
    return {&sheet, kit::cell_rect(*g)};
}

bool whole(float v) { return v == std::floor(v); }

// Draws the cell onto dst. A cell landing unscaled on whole pixels is
// sampled at its texel centres, where the nearest texel is exactly what
// bilinear filtering gives, only cheaper.
void copy(const Drawable& d, int trans, const SDL_FRect& dst, double degrees, SDL_FPoint pivot,
          SDL_RendererFlip flip) {
    // Without transparency the picture replaces what is below it.
    kit::Paint paint = kit::picture_paint(d.sheet->opaque || !trans);
    if (!trans) paint.blend = SDL_BLENDMODE_NONE;
    if (std::fmod(degrees, 360.0) == 0 && dst.w == static_cast<float>(d.cell.w) &&
        dst.h == static_cast<float>(d.cell.h) && whole(dst.x) && whole(dst.y)) {
        paint.filter = SDL_ScaleModeNearest;
        degrees = 0;
    }
    kit::list_copy(d.sheet->texture, d.cell, dst, degrees, pivot, flip, paint);
}

// The pivot (cx, cy) of the unmirrored cell lands on (x, y); the cell is
// scaled and turned clockwise about it. SDL mirrors inside the destination
// rectangle before turning, which mirrors the cell about its own centre.
void draw_rotated(double x, double y, double cx, double cy, double scale, double angle,
                  int handle, int trans, int turn) {
    if (scale == 0.0) return;
    if (scale < 0) {
        // A negative scale is the same picture turned by half a circle.
        scale = -scale;
        angle += std::numbers::pi;
    }
    Drawable d = ready_to_draw(handle);
    if (!d.sheet) return;
    SDL_FRect dst{static_cast<float>(x - cx * scale), static_cast<float>(y - cy * scale),
                  static_cast<float>(d.cell.w * scale), static_cast<float>(d.cell.h * scale)};
    SDL_FPoint pivot{static_cast<float>(cx * scale), static_cast<float>(cy * scale)};
    copy(d, trans, dst, angle * 180.0 / std::numbers::pi, pivot, turn ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

SDL_FRect frect(int x, int y, int w, int h) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace

int DrawGraph(int x, int y, int handle, int trans) {
    kit::Trace t("DrawGraph");
    if (t) t.i(x).i(y).graph(handle).flag(trans);
    Drawable d = ready_to_draw(handle);
    if (d.sheet) copy(d, trans, frect(x, y, d.cell.w, d.cell.h), 0, {}, SDL_FLIP_NONE);
    return 0;
}

int DrawExtendGraph(int x1, int y1, int x2, int y2, int handle, int trans) {
    kit::Trace t("DrawExtendGraph");
    if (t) t.i(x1).i(y1).i(x2).i(y2).graph(handle).flag(trans);
    if (x2 <= x1 || y2 <= y1) return 0;
    Drawable d = ready_to_draw(handle);
    if (d.sheet) copy(d, trans, frect(x1, y1, x2 - x1, y2 - y1), 0, {}, SDL_FLIP_NONE);
    return 0;
}

int DrawRotaGraph2(int x, int y, int cx, int cy, double scale, double angle, int handle, int trans,
                   int turn) {
    kit::Trace t("DrawRotaGraph2");
    if (t) t.i(x).i(y).i(cx).i(cy).f(scale).f(angle).graph(handle).flag(trans).flag(turn);
    draw_rotated(x, y, cx, cy, scale, angle, handle, trans, turn);
    return 0;
}

int DrawRotaGraph2F(float x, float y, float cx, float cy, double scale, double angle, int handle,
                    int trans, int turn) {
    kit::Trace t("DrawRotaGraph2F");
    if (t) t.f(x).f(y).f(cx).f(cy).f(scale).f(angle).graph(handle).flag(trans).flag(turn);
    draw_rotated(x, y, cx, cy, scale, angle, handle, trans, turn);
    return 0;
}

int DrawBox(int x1, int y1, int x2, int y2, KitColor color, int fill) {
    kit::Trace t("DrawBox");
    if (t) t.i(x1).i(y1).i(x2).i(y2).color(color).flag(fill);
    kit::Core& c = kit::core();
    if (!c.renderer || x2 <= x1 || y2 <= y1) return 0;
    kit::list_box(SDL_Rect{x1, y1, x2 - x1, y2 - y1}, fill != 0, kit::box_paint(color));
    return 0;
}

KitColor GetColor(int r, int g, int b) {
    return (static_cast<KitColor>(r & 0xFF) << 16) | (static_cast<KitColor>(g & 0xFF) << 8) |
           static_cast<KitColor>(b & 0xFF);
}
