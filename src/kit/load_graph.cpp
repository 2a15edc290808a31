// LoadGraph and LoadDivGraph: pictures from PNG, BMP and JPEG files, decoded
// at once or, with SetUseASyncLoadFlag(TRUE), on the kit's worker thread;
// LoadGraph also opens video files as movie pictures. CreateGraphFromMem
// does the same for a picture file's bytes in memory.
#include <unistd.h>

#include <string>

#include "kit/kit_core.h"
#include "kit/outside_file.h"

namespace kit {

namespace {

bool can_open(const std::string& path) {
    const int fd = open_outside_file(path);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// A sheet for the file (or, given `bytes`, the picture in memory) whose
// cells need at least need_w x need_h pixels, or null when the file cannot
// be opened (or, loading at once, decoded).
std::shared_ptr<Sheet> open_sheet(const std::string& path, int need_w, int need_h,
                                  const std::string* bytes = nullptr) {
    const Core& c = core();
    if (!c.initialised || (!bytes && !can_open(path))) return nullptr;
    // A movie is one picture: it cannot be cut into cells.
    if (!bytes && is_movie_path(path)) return need_w == 0 && need_h == 0 ? open_movie_sheet(path) : nullptr;
    auto sheet = std::make_shared<Sheet>();
    sheet->need_w = need_w;
    sheet->need_h = need_h;
    bool premultiply = c.premul_load && c.pma_supported;
    if (c.async_load) {
        auto job = std::make_shared<DecodeJob>();
        job->path = path;
        if (bytes) job->bytes = *bytes;
        job->premultiply = premultiply;
        sheet->job = job;
        worker_submit([job] {
            job->surface = job->bytes.empty() ? decode_picture(job->path, job->premultiply)
                                              : decode_picture_bytes(job->bytes, job->premultiply);
            job->opaque = job->surface && surface_opaque(job->surface);
            job->state.store(job->surface ? 0 : -1, std::memory_order_release);
        });
        return sheet;
    }
    SDL_Surface* s = bytes ? decode_picture_bytes(*bytes, premultiply) : decode_picture(path, premultiply);
    if (!s) return nullptr;
    bool fits = s->w >= need_w && s->h >= need_h;
    sheet->w = s->w;
    sheet->h = s->h;
    sheet->opaque = surface_opaque(s);
    if (fits) sheet->texture = texture_from_surface(s);
    SDL_FreeSurface(s);
    if (!fits || (rasterising() && !sheet->texture)) return nullptr;
    return sheet;
}

}  // namespace

}  // namespace kit

int LoadGraph(const char16_t* path) {
    std::string file = kit::path_bytes(path ? path : u"");
    std::shared_ptr<kit::Sheet> sheet = kit::open_sheet(file, 0, 0);
    int handle = sheet ? kit::add_graph(std::move(sheet), SDL_Rect{}, file + "#0") : -1;
    kit::Trace t("LoadGraph");
    if (t) t.text8(file).graph(handle);
    return handle;
}

int CreateGraphFromMem(const void* image, int size) {
    std::shared_ptr<kit::Sheet> sheet;
    if (image && size > 0) {
        const std::string bytes(static_cast<const char*>(image), static_cast<size_t>(size));
        sheet = kit::open_sheet({}, 0, 0, &bytes);
    }
    int handle = sheet ? kit::add_graph(std::move(sheet), SDL_Rect{}, "memory#0") : -1;
    kit::Trace t("CreateGraphFromMem");
    if (t) t.i(size).graph(handle);
    return handle;
}

int LoadDivGraph(const char16_t* path, int all_count, int x_count, int y_count, int w, int h,
                 int* handles) {
    std::string file = kit::path_bytes(path ? path : u"");
    bool shape_ok = all_count > 0 && x_count > 0 && y_count > 0 && w > 0 && h > 0 &&
                    all_count <= x_count * y_count && handles;
    std::shared_ptr<kit::Sheet> sheet;
    if (shape_ok) {
        int cols = all_count < x_count ? all_count : x_count;
        int rows = (all_count + x_count - 1) / x_count;
        sheet = kit::open_sheet(file, cols * w, rows * h);
    }
    for (int i = 0; handles && i < all_count; ++i) {
        if (!sheet) {
            handles[i] = -1;
            continue;
        }
        SDL_Rect cell{(i % x_count) * w, (i / x_count) * h, w, h};
        handles[i] = kit::add_graph(sheet, cell, file + "#" + std::to_string(i));
    }
    kit::Trace t("LoadDivGraph");
    if (t) t.text8(file).i(all_count).i(x_count).i(y_count).i(w).i(h).graph(sheet ? handles[0] : -1);
    return sheet ? 0 : -1;
}
