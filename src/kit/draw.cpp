// Drawing pictures and boxes onto the current draw screen.
#include <cmath>
#include <numbers>

#include "kit/kit_core.h"

namespace {

// The sheet and cell of a handle that can be drawn now, with the renderer
// prepared for it; null when nothing is to be drawn.
kit::Sheet* ready_to_draw(int handle, int trans, SDL_Rect* cell) {
    kit::Core& c = kit::core();
    if (!c.renderer) return nullptr;
    kit::Graph* g = kit::find_graph(handle);
    if (!g || kit::graph_state(*g) != 0) return nullptr;
    kit::Sheet& sheet = *g->sheet;
    if (!sheet.texture || c.draw_screen == handle) return nullptr;
    int mode = c.draw_mode == DX_DRAWMODE_BILINEAR ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    if (sheet.scale_mode != mode) {
        // Draws already queued with this texture keep the filter they were made with.
        SDL_RenderFlush(c.renderer);
        SDL_SetTextureScaleMode(sheet.texture, static_cast<SDL_ScaleMode>(mode));
        sheet.scale_mode = mode;
    }
    kit::prepare_draw(sheet.texture);
    // Without transparency the picture replaces what is below it.
    if (!trans) SDL_SetTextureBlendMode(sheet.texture, SDL_BLENDMODE_NONE);
    *cell = kit::cell_rect(*g);
    return &sheet;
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
    SDL_Rect cell;
    kit::Sheet* sheet = ready_to_draw(handle, trans, &cell);
    if (!sheet) return;
    SDL_FRect dst{static_cast<float>(x - cx * scale), static_cast<float>(y - cy * scale),
                  static_cast<float>(cell.w * scale), static_cast<float>(cell.h * scale)};
    SDL_FPoint pivot{static_cast<float>(cx * scale), static_cast<float>(cy * scale)};
    SDL_RenderCopyExF(kit::core().renderer, sheet->texture, &cell, &dst,
                      angle * 180.0 / std::numbers::pi, &pivot,
                      turn ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

}  // namespace

int DrawGraph(int x, int y, int handle, int trans) {
    kit::Trace t("DrawGraph");
    if (t) t.i(x).i(y).graph(handle).flag(trans);
    SDL_Rect cell;
    if (kit::Sheet* sheet = ready_to_draw(handle, trans, &cell)) {
        SDL_Rect dst{x, y, cell.w, cell.h};
        SDL_RenderCopy(kit::core().renderer, sheet->texture, &cell, &dst);
    }
    return 0;
}

int DrawExtendGraph(int x1, int y1, int x2, int y2, int handle, int trans) {
    kit::Trace t("DrawExtendGraph");
    if (t) t.i(x1).i(y1).i(x2).i(y2).graph(handle).flag(trans);
    if (x2 <= x1 || y2 <= y1) return 0;
    SDL_Rect cell;
    if (kit::Sheet* sheet = ready_to_draw(handle, trans, &cell)) {
        SDL_Rect dst{x1, y1, x2 - x1, y2 - y1};
        SDL_RenderCopy(kit::core().renderer, sheet->texture, &cell, &dst);
    }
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
    kit::prepare_fill(color);
    SDL_Rect r{x1, y1, x2 - x1, y2 - y1};
    if (fill)
        SDL_RenderFillRect(c.renderer, &r);
    else
        SDL_RenderDrawRect(c.renderer, &r);
    return 0;
}

KitColor GetColor(int r, int g, int b) {
    return (static_cast<KitColor>(r & 0xFF) << 16) | (static_cast<KitColor>(g & 0xFF) << 8) |
           static_cast<KitColor>(b & 0xFF);
}
