// The picture table: every picture cell and canvas behind a graph handle,
// their labels for the recorder, and the upload of pictures decoded in the
// background. Handles are never reused, so a stale handle stays invalid.
#include <vector>

#include "kit/kit_core.h"

namespace kit {

namespace {

// A handle's index is its position in graphs. Entries are never erased; deleting one only resets
// its sheet.
struct GraphTable {
    std::vector<Graph> graphs;
    // Weak pointers let a picture deleted while it decodes be freed rather than kept alive by this
    // list.
    std::vector<std::weak_ptr<Sheet>> pending;   // sheets whose file is decoding
    int canvases = 0;                            // for the labels screen#N
};
GraphTable table;

// Turns a finished decode into the sheet's texture; false while still decoding.
bool finish_upload(Sheet& sheet) {
    // A state of 1 means still decoding, 0 means success, and anything else means failure. The
    // surface must cover need_w by need_h; for example, 200 pixels wide against a need of 256
    // marks the sheet failed.
    DecodeJob& job = *sheet.job;
    int state = job.state.load(std::memory_order_acquire);
    if (state == 1) return false;
    SDL_Surface* s = job.surface;
    if (state == 0 && s && s->w >= sheet.need_w && s->h >= sheet.need_h) {
        sheet.w = s->w;
        sheet.h = s->h;
        sheet.texture = texture_from_surface(s);
        sheet.opaque = job.opaque;
        // A missing texture counts as failure only while rasterising.
        sheet.failed = rasterising() && !sheet.texture;
    } else {
        sheet.failed = true;
    }
    // Dropping the job makes later state checks skip the upload.
    sheet.job.reset();
    return true;
}

}  // namespace

Sheet::~Sheet() {
    if (!texture) return;
    before_texture_change(texture);
    SDL_DestroyTexture(texture);
}

// Returns null for a handle of another kind, an index out of range, or a deleted picture.
Graph* find_graph(int handle) {
    if (handle_kind(handle) != HandleKind::graph) return nullptr;
    size_t index = static_cast<size_t>(handle_index(handle));
    if (index >= table.graphs.size() || !table.graphs[index].sheet) return nullptr;
    return &table.graphs[index];
}

// Gives -1 for failed, 1 for loading and 0 for ready. Asking may itself finish the upload, so a
// picture can become ready between flips.
int graph_state(const Graph& g) {
    if (!g.sheet || g.sheet->failed) return -1;
    if (g.sheet->job && !finish_upload(*g.sheet)) return 1;
    if (g.sheet->movie && !finish_movie_open(*g.sheet)) return 1;
    return g.sheet->failed ? -1 : 0;
}

SDL_Rect cell_rect(const Graph& g) {
    // A zero-width cell means the whole sheet.
    if (g.cell.w > 0) return g.cell;
    return SDL_Rect{0, 0, g.sheet->w, g.sheet->h};
}

// The returned handle encodes the new entry's index. Only sheets that still have a decode job are
// watched.
int add_graph(std::shared_ptr<Sheet> sheet, SDL_Rect cell, std::string label) {
    if (sheet->job) table.pending.push_back(sheet);
    table.graphs.push_back(Graph{std::move(sheet), cell, std::move(label)});
    return make_handle(HandleKind::graph, static_cast<int>(table.graphs.size() - 1));
}

// Labels run screen#0, screen#1 and so on, and each call uses up one number.
std::string next_canvas_label() { return "screen#" + std::to_string(table.canvases++); }

void upload_finished_pictures() {
    std::erase_if(table.pending, [](const std::weak_ptr<Sheet>& weak) {
        std::shared_ptr<Sheet> sheet = weak.lock();
        // An entry leaves the list once its sheet is gone, once it has finished through
        // graph_state, or once it finishes now.
        return !sheet || !sheet->job || finish_upload(*sheet);
    });
    movies_frame();
}

// Clears every handle and sets the canvas numbering back to 0.
void graphs_reset() { table = GraphTable{}; }

// A deleted picture keeps its label. An unknown handle gives "-1".
std::string graph_label(int handle) {
    if (handle == DX_SCREEN_BACK) return "back";
    if (handle_kind(handle) == HandleKind::graph) {
        size_t index = static_cast<size_t>(handle_index(handle));
        if (index < table.graphs.size()) return table.graphs[index].label;
    }
    return "-1";
}

}  // namespace kit

int DeleteGraph(int handle) {
    kit::Trace t("DeleteGraph");
    if (t) t.graph(handle);
    kit::Graph* g = kit::find_graph(handle);
    if (!g) return -1;
    kit::Core& c = kit::core();
    // If the canvas being deleted is the current draw screen, drawing returns to the back screen
    // before the sheet is released.
    if (c.draw_screen == handle) {
        c.draw_screen = DX_SCREEN_BACK;
        kit::target_draw_screen();
    }
    // Only this handle's share of the sheet is released; other handles holding the same sheet keep
    // it.
    g->sheet.reset();
    return 0;
}

int GetGraphSize(int handle, int* w, int* h) {
    kit::Graph* g = kit::find_graph(handle);
    // Gives -1 while loading or after failure, and otherwise reports the cell's size.
    if (!g || kit::graph_state(*g) != 0) return -1;
    SDL_Rect r = kit::cell_rect(*g);
    if (w) *w = r.w;
    if (h) *h = r.h;
    return 0;
}
