// The background picture: a new one is chosen and loaded in the background
// when a game starts, then drawn once into the other of two stage-sized
// screens, from which the picture view slides it in.
#include <algorithm>

#include "core/stage_layout.h"
#include "core/background_load.h"
#include "core/screen.h"
#include "kit/kit.h"
#include "media/media_library.h"
#include "media/play_order.h"
#include "media/player.h"
#include "question_bank/question_bank.h"

namespace media {

namespace {

constexpr int loading = 1;
constexpr int ready = 2;
constexpr int min_side = 2;

void make_screens() {
    media::State& m = media::state;
    if (m.picture_screens[0] != -1) return;
    for (int& screen : m.picture_screens) screen = MakeScreen(core::screen.screen_w, core::screen.screen_h, TRUE);
}

void start_loading() {
    media::State& m = media::state;
    const media::Library& lib = m.libraries[media::picture_kind];
    const int total = m.picture_enabled_total;
    advance_play_position(media::picture_kind, m.picture_folder, m.picture_index, 1);
    const int n = question_bank::draw_number(total, m.picture_history, std::min(total - 1, media::picture_history_size - 1));
    int index = 0;
    const int folder = locate_in_folders(media::picture_kind, n, &index);
    if (folder < 0) return;
    index = in_order_index(media::picture_kind, folder, index);
    m.picture_folder = folder;
    m.picture_index = index;
    DeleteGraph(m.picture_image);
    m.picture_id = folder * media::id_per_folder + index;
    SetUseASyncLoadFlag(TRUE);
    m.picture_image = LoadGraph(lib.files[folder][index]);
    SetUseASyncLoadFlag(FALSE);
    m.picture_load_state = loading;
    core::mark_loading();
}

// Centred and fitted to the stage in the slot's own screen; the loaded
// picture itself is not kept.
void draw_into_slot() {
    media::State& m = media::state;
    const int screen_h = core::screen.screen_h;
    m.current_slot = 1 - m.current_slot;
    int w = 0;
    int h = 0;
    GetGraphSize(m.picture_image, &w, &h);
    w = std::max(w, min_side);
    h = std::max(h, min_side);
    const double scale = std::min(static_cast<double>(stage::stage_w) / w, static_cast<double>(screen_h) / h);
    SetDrawScreen(m.picture_screens[m.current_slot]);
    ClearDrawScreen();
    DrawRotaGraph2(stage::stage_w / 2, screen_h / 2, w / 2, h / 2, scale, 0, m.picture_image, FALSE, FALSE);
    SetDrawScreen(DX_SCREEN_BACK);
    DeleteGraph(m.picture_image);
    m.picture_image = -1;
}

void finish_loading() {
    media::State& m = media::state;
    const int result = CheckHandleASyncLoad(m.picture_image);
    if (result == 1) return;
    core::end_loading();
    if (result == -1) {
        m.picture_load_state = 0;
        m.failed_picture_id = m.picture_id;
        DeleteGraph(m.picture_image);
        m.picture_image = -1;
        return;
    }
    m.picture_load_state = ready;
    m.picture_readied = 1;
    draw_into_slot();
}

}  // namespace

void update_picture(int request) {
    media::State& m = media::state;
    make_screens();
    const bool shows = !m.movie_playing && m.picture_enabled_total > 0;
    if (shows && request == 1 && !core::background_load.media_loading && m.picture_load_state == 0) start_loading();
    // A load under way is always seen through, so media_loading never stays set.
    if (m.picture_load_state == loading) finish_loading();
    m.picture_shown = shows ? m.picture_readied : 0;
}

}  // namespace media
