// The draw list (see draw_list.h). Kept draws live in vectors that keep
// their capacity, so a skipped frame allocates nothing once the list has
// grown to the size of a frame.
#include "kit/draw_list.h"

#include <algorithm>
#include <vector>

#include "kit/kit_core.h"

namespace kit {

namespace {

// A list this long is carried out whatever the frame: a game that never
// clears its screen must not grow it without end, nor a window nobody sees
// for hours (text keeps its triangles' corners, hence the second bound).
constexpr size_t max_kept = 1 << 16;
constexpr size_t max_kept_vertices = 1 << 16;

enum class Kind : Uint8 { copy, geometry, box, outline, clear };

struct Command {
    Kind kind = Kind::clear;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Texture* target = nullptr;
    SDL_Texture* texture = nullptr;
    Paint paint;
    SDL_Rect src{};
    SDL_FRect dst{};
    double angle = 0;
    SDL_FPoint pivot{};
    int first_vertex = 0;
    int vertex_count = 0;
    int first_index = 0;
    int index_count = 0;
};

struct DrawList {
    bool keep = false;                 // the frame is not to be shown yet
    std::vector<Command> commands;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};
DrawList list;

void set_filter(SDL_Texture* texture, SDL_ScaleMode filter) {
    SDL_ScaleMode now;
    if (SDL_GetTextureScaleMode(texture, &now) == 0 && now == filter) return;
    // Draws already queued with this texture keep the filter they were made with.
    SDL_RenderFlush(core().renderer);
    SDL_SetTextureScaleMode(texture, filter);
}

void set_texture_paint(SDL_Texture* texture, const Paint& p) {
    set_filter(texture, p.filter);
    SDL_SetTextureBlendMode(texture, p.blend);
    SDL_SetTextureColorMod(texture, p.tint.r, p.tint.g, p.tint.b);
    SDL_SetTextureAlphaMod(texture, p.tint.a);
}

void run(const Command& c, const SDL_Vertex* vertices, const int* indices) {
    SDL_Renderer* r = core().renderer;
    SDL_SetRenderTarget(r, c.target);
    switch (c.kind) {
    case Kind::copy:
        if (core().software && needs_cpu_copy(c.src, c.dst, c.angle, c.flip, c.paint) &&
            cpu_copy(c.texture, c.src, c.dst, c.angle, c.pivot, c.flip, c.paint))
            break;
        set_texture_paint(c.texture, c.paint);
        if (c.angle == 0 && c.flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(r, c.texture, &c.src, &c.dst);
        else
            SDL_RenderCopyExF(r, c.texture, &c.src, &c.dst, c.angle, &c.pivot, c.flip);
        break;
    case Kind::geometry:
        set_filter(c.texture, c.paint.filter);
        SDL_SetTextureBlendMode(c.texture, c.paint.blend);
        SDL_RenderGeometry(r, c.texture, vertices, c.vertex_count, indices, c.index_count);
        break;
    case Kind::box:
    case Kind::outline:
        SDL_SetRenderDrawBlendMode(r, c.paint.blend);
        SDL_SetRenderDrawColor(r, c.paint.tint.r, c.paint.tint.g, c.paint.tint.b, c.paint.tint.a);
        if (c.kind == Kind::box)
            SDL_RenderFillRect(r, &c.src);
        else
            SDL_RenderDrawRect(r, &c.src);
        break;
    case Kind::clear:
        SDL_SetRenderDrawColor(r, c.paint.tint.r, c.paint.tint.g, c.paint.tint.b, c.paint.tint.a);
        SDL_RenderClear(r);
        break;
    }
}

// A clear of `target` makes every kept draw onto it dead, except those
// before the last kept draw that reads it.
void drop_overwritten(SDL_Texture* target) {
    auto& cs = list.commands;
    size_t keep_below = 0;
    for (size_t k = cs.size(); k-- > 0;) {
        if (cs[k].texture == target) {
            keep_below = k + 1;
            break;
        }
    }
    auto dead = [target](const Command& c) { return c.target == target; };
    cs.erase(std::remove_if(cs.begin() + static_cast<std::ptrdiff_t>(keep_below), cs.end(), dead), cs.end());
}

void submit(Command& c, const SDL_Vertex* vertices = nullptr, const int* indices = nullptr) {
    if (!core().renderer) return;
    c.target = draw_screen_texture();
    // Once draws are kept, later ones join them, so that a frame drawn
    // after skipped ones can still drop their overwritten work.
    if (!list_recording()) {
        run(c, vertices, indices);
        return;
    }
    if (c.kind == Kind::clear) drop_overwritten(c.target);
    if (c.kind == Kind::geometry) {
        c.first_vertex = static_cast<int>(list.vertices.size());
        c.first_index = static_cast<int>(list.indices.size());
        list.vertices.insert(list.vertices.end(), vertices, vertices + c.vertex_count);
        list.indices.insert(list.indices.end(), indices, indices + c.index_count);
    }
    list.commands.push_back(c);
    if (list.commands.size() >= max_kept || list.vertices.size() >= max_kept_vertices) list_flush();
}

}  // namespace

void list_copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double angle,
               SDL_FPoint pivot, SDL_RendererFlip flip, const Paint& paint) {
    Command c;
    c.kind = Kind::copy;
    c.texture = texture;
    c.paint = paint;
    c.src = src;
    c.dst = dst;
    c.angle = angle;
    c.pivot = pivot;
    c.flip = flip;
    submit(c);
}

void list_geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertex_count,
                   const int* indices, int index_count, const Paint& paint) {
    Command c;
    c.kind = Kind::geometry;
    c.texture = texture;
    c.paint = paint;
    c.vertex_count = vertex_count;
    c.index_count = index_count;
    submit(c, vertices, indices);
}

void list_box(const SDL_Rect& box, bool fill, const Paint& paint) {
    Command c;
    c.kind = fill ? Kind::box : Kind::outline;
    c.paint = paint;
    c.src = box;
    submit(c);
}

void list_clear(SDL_Color colour) {
    Command c;
    c.kind = Kind::clear;
    c.paint.tint = colour;
    submit(c);
}

void list_set_recording(bool recording) { list.keep = recording; }

bool list_recording() { return list.keep || !list.commands.empty(); }

void list_flush() {
    if (list.commands.empty() || !core().renderer) return;
    for (const Command& c : list.commands)
        run(c, list.vertices.data() + c.first_vertex, list.indices.data() + c.first_index);
    list_discard();
    target_draw_screen();
}

void before_texture_change(SDL_Texture* texture) {
    if (!texture) return;
    for (const Command& c : list.commands) {
        if (c.texture == texture || c.target == texture) {
            list_flush();
            return;
        }
    }
}

void list_discard() {
    list.commands.clear();
    list.vertices.clear();
    list.indices.clear();
}

size_t list_size() { return list.commands.size(); }

}  // namespace kit
