// Movies: a video file loaded with LoadGraph is a picture whose texture shows
// the current frame of its player, and the movie calls play it.
//
// - The picture's size (GetGraphSize) is known once the load has finished:
//   at once for a load in the foreground, once CheckHandleASyncLoad reports
//   0 for one in the background. A file without a picture (sound only) has
//   size 0 x 0 and draws nothing, but plays.
// - Play continues from the position (a movie that has run to its end stays
//   there until it is moved back); DX_PLAYTYPE_LOOP plays it round and round,
//   any other type plays it once in the background.
// - Calls on a picture that is no movie, or a movie still loading or failed,
//   do nothing and give -1; the state of such a picture is 0 (-1 failed).
#include <cmath>
#include <vector>

#include "kit/kit_core.h"

namespace kit {

namespace {

// Every movie sheet, for the frames taken at each flip.
std::vector<std::weak_ptr<Sheet>> movie_sheets;

// The movie behind a handle, ready to play; null otherwise.
media::Stream* ready_movie(int handle) {
    Graph* g = find_graph(handle);
    if (!g || !g->sheet->movie || graph_state(*g) != 0) return nullptr;
    return g->sheet->movie->stream.get();
}

// Volume 0..10000 counts hundredths of a decibel below full (10000 full,
// 8000 -20 dB); 0 is silence.
double movie_amplitude(int volume) {
    if (volume <= 0) return 0;
    if (volume >= 10000) return 1;
    return std::pow(10.0, (volume - 10000) / 2000.0);
}

void take_frame(Sheet& sheet) {
    Movie& m = *sheet.movie;
    media::Stream& s = *m.stream;
    // Nobody sees a new picture while the window is not seen; the first
    // frame seen again takes the latest.
    const bool seen = run_options().headless || window_seen();
    media::poll(s, sheet.texture != nullptr && seen);
    if (!sheet.texture || !seen || s.frame_serial == m.uploaded) return;
    before_texture_change(sheet.texture);
    SDL_UpdateTexture(sheet.texture, nullptr, s.frame, static_cast<int>(s.stride));
    m.uploaded = s.frame_serial;
}

}  // namespace

std::shared_ptr<Sheet> open_movie_sheet(const std::string& path) {
    auto sheet = std::make_shared<Sheet>();
    sheet->movie = std::make_unique<Movie>();
    sheet->movie->stream = media::open_stream(path, media::Kind::movie, core().async_load);
    if (!core().async_load && (!finish_movie_open(*sheet) || sheet->failed)) return nullptr;
    std::erase_if(movie_sheets, [](const std::weak_ptr<Sheet>& weak) { return weak.expired(); });
    movie_sheets.push_back(sheet);
    return sheet;
}

bool finish_movie_open(Sheet& sheet) {
    Movie& m = *sheet.movie;
    if (m.set_up || sheet.failed) return true;
    int state = media::open_state(*m.stream);
    if (state == 1) return false;
    if (state == -1) {
        sheet.failed = true;
        m.stream = media::StreamRef{};
        return true;
    }
    media::Stream& s = *m.stream;
    sheet.w = s.width;
    sheet.h = s.height;
    m.set_up = true;
    SDL_Renderer* r = core().renderer;
    if (!r || s.width == 0) return true;
    sheet.texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, s.width,
                                      s.height);
    if (!sheet.texture) {
        sheet.failed = true;
        m.stream = media::StreamRef{};
        return true;
    }
    take_frame(sheet);
    return true;
}

void movies_frame() {
    std::erase_if(movie_sheets, [](const std::weak_ptr<Sheet>& weak) {
        std::shared_ptr<Sheet> sheet = weak.lock();
        if (!sheet) return true;
        if (finish_movie_open(*sheet) && !sheet->failed) take_frame(*sheet);
        return false;
    });
}

}  // namespace kit

int PlayMovieToGraph(int handle, int play_type, int sys_play) {
    kit::Trace t("PlayMovieToGraph");
    if (t) t.graph(handle).i(play_type).flag(sys_play);
    kit::media::Stream* s = kit::ready_movie(handle);
    if (!s) return -1;
    kit::media::start(*s, kit::media::position_ms(*s), play_type == DX_PLAYTYPE_LOOP);
    return 0;
}

int PauseMovieToGraph(int handle, int sys_pause) {
    kit::Trace t("PauseMovieToGraph");
    if (t) t.graph(handle).flag(sys_pause);
    kit::media::Stream* s = kit::ready_movie(handle);
    if (!s) return -1;
    kit::media::halt(*s);
    return 0;
}

int SeekMovieToGraph(int handle, int ms) {
    kit::Trace t("SeekMovieToGraph");
    if (t) t.graph(handle).i(ms);
    kit::media::Stream* s = kit::ready_movie(handle);
    if (!s) return -1;
    kit::media::seek(*s, ms);
    return 0;
}

int TellMovieToGraph(int handle) {
    kit::Trace t("TellMovieToGraph");
    if (t) t.graph(handle);
    kit::media::Stream* s = kit::ready_movie(handle);
    return s ? static_cast<int>(kit::media::position_ms(*s)) : -1;
}

int GetMovieStateToGraph(int handle) {
    kit::Trace t("GetMovieStateToGraph");
    if (t) t.graph(handle);
    kit::Graph* g = kit::find_graph(handle);
    if (!g || kit::graph_state(*g) == -1) return -1;
    kit::media::Stream* s = kit::ready_movie(handle);
    return s && kit::media::playing(*s) ? 1 : 0;
}

int SetMovieVolumeToGraph(int volume, int handle) {
    kit::Trace t("SetMovieVolumeToGraph");
    if (t) t.i(volume).graph(handle);
    kit::media::Stream* s = kit::ready_movie(handle);
    if (!s) return -1;
    kit::media::set_volume(*s, kit::movie_amplitude(volume));
    return 0;
}
