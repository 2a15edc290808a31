// Track playback, every frame once the hub has been entered: when nothing
// plays (or the learner skips), the next track is chosen, loaded in the
// background and started once it has loaded. Five failed loads in a row stop
// the player for the rest of the run.
#include "core/stage_layout.h"
#include "core/background_load.h"
#include "core/screen.h"
#include "kit/kit.h"
#include "media/media_library.h"
#include "media/play_order.h"
#include "media/player.h"

namespace media {

namespace {

constexpr int loading_sound = 1;
constexpr int loading_movie = 2;
constexpr int skip_previous = 2;
constexpr int sound_buffers = 3;
constexpr int max_draws = 12;
constexpr int min_movie_side = 11;  // smaller sides count as 10
constexpr int small_movie_side = 10;

void release_track() {
    media::State& m = media::state;
    if (m.movie != -1) {
        PauseMovieToGraph(m.movie, FALSE);
        DeleteGraph(m.movie);
        m.movie = -1;
        // No video plays while the next track loads: the picture view shows
        // again instead of a black stage.
        m.movie_playing = 0;
    }
    if (m.sound != -1) {
        StopSoundMem(m.sound);
        DeleteSoundMem(m.sound);
        m.sound = -1;
    }
}

// A track that could not be loaded, or that broke off while playing: the
// banner names it and the next frame chooses another.
void count_failure() {
    media::State& m = media::state;
    ++m.failure_count;
    m.failed_track_id = m.track_id;
    m.music_playing = 0;
    m.movie_playing = 0;
    m.paused = 0;
}

// 1-based among the enabled tracks, not the one before when there is a choice.
int random_track_number() {
    const media::State& m = media::state;
    const int total = m.track_enabled_total;
    if (total == 1) return 1;
    int n = GetRand(total - 1) + 1;
    for (int draws = 1; n == m.previous_track_number && draws < max_draws; ++draws) n = GetRand(total - 1) + 1;
    return n;
}

bool resume_fits() {
    const media::State& m = media::state;
    const media::Library& lib = m.libraries[media::track_kind];
    return m.resume_state == media::resume::next_start && m.resume_folder >= 0 && m.resume_folder < lib.folder_count &&
           m.resume_index >= 0 && m.resume_index < lib.enabled_counts[m.resume_folder];
}

void start_loading(const char16_t* path) {
    media::State& m = media::state;
    switch (track_file_kind(path)) {
    case track_file::mp3:
    case track_file::wav:
    case track_file::wma:
        SetUseASyncLoadFlag(TRUE);
        m.sound = LoadSoundMem(path, sound_buffers, -1);
        SetUseASyncLoadFlag(FALSE);
        m.track_load_state = loading_sound;
        core::mark_loading();
        break;
    case track_file::avi:
    case track_file::mp4:
    case track_file::flv:
    case track_file::ogv:
    case track_file::wmv:
        SetUseASyncLoadFlag(TRUE);
        m.movie = LoadGraph(path);
        SetUseASyncLoadFlag(FALSE);
        m.track_load_state = loading_movie;
        core::mark_loading();
        break;
    default: break;  // an extension in capitals: passed over at the next frame
    }
}

void start_next_track() {
    media::State& m = media::state;
    const media::Library& lib = m.libraries[media::track_kind];
    if (!m.repeat_option)
        advance_play_position(media::track_kind, m.current_folder, m.current_index,
                              m.skip_direction == skip_previous ? -1 : 1);
    m.paused = 0;
    int n = 0;
    int folder = -1;
    int index = 0;
    if (resume_fits()) {
        folder = m.resume_folder;
        index = m.resume_index;
        m.resume_state = media::resume::running;
    } else {
        const bool repeat = m.repeat_option && m.previous_track_number != media::no_previous_track;
        n = repeat ? m.previous_track_number : random_track_number();
        folder = locate_in_folders(media::track_kind, n, &index);
        // The repeated number may lie beyond tracks switched off since: a fresh one then.
        if (folder < 0) {
            n = random_track_number();
            folder = locate_in_folders(media::track_kind, n, &index);
        }
        if (folder < 0) return;
        index = in_order_index(media::track_kind, folder, index);
    }
    release_track();
    const char16_t* path = lib.files[folder][index];
    m.current_folder = folder;
    m.current_index = index;
    m.track_id = folder * media::id_per_folder + index;
    m.title_text.set(file_name_of(path));
    m.title_counter = 1;
    if (m.resume_state != media::resume::running) {
        m.resume_folder = folder;
        m.resume_index = index;
        m.last_track_number = n;
        m.resume_state = media::resume::none;
    }
    start_loading(path);
    m.previous_track_number = m.last_track_number;
    m.skip_direction = 0;
}

// The scale that fits the video into the stage, in whole thousandths
// rounded down, so the video never spills over the stage.
void fit_movie() {
    media::State& m = media::state;
    int w = 0;
    int h = 0;
    GetGraphSize(m.movie, &w, &h);
    if (w < min_movie_side) w = small_movie_side;
    if (h < min_movie_side) h = small_movie_side;
    const int screen_h = core::screen.screen_h;
    const bool height_limits = screen_h * 100 / h < stage::stage_w * 100 / w;
    m.movie_scale = (height_limits ? screen_h * 1000 / h : stage::stage_w * 1000 / w) * 0.001;
    m.movie_half_w = w / 2;
    m.movie_half_h = h / 2;
}

void finish_loading() {
    media::State& m = media::state;
    if (m.track_load_state == 0) return;
    const bool sound = m.track_load_state == loading_sound;
    const int result = CheckHandleASyncLoad(sound ? m.sound : m.movie);
    if (result == 1) return;
    core::end_loading();
    m.track_load_state = 0;
    if (result == -1) {
        count_failure();
        return;
    }
    m.failure_count = 0;
    if (sound) {
        m.movie_playing = 0;
        m.music_playing = 1;
        ChangeVolumeSoundMem(m.music_volume, m.sound);
        PlaySoundMem(m.sound, DX_PLAYTYPE_BACK, TRUE);
        return;
    }
    m.movie_playing = 1;
    m.music_playing = 0;
    PlayMovieToGraph(m.movie, DX_PLAYTYPE_BACK, FALSE);
    SetMovieVolumeToGraph(m.movie_volume, m.movie);
    fit_movie();
}

}  // namespace

void update_tracks() {
    media::State& m = media::state;
    if (m.failure_count >= media::failures_to_stop) return;
    const media::Library& lib = m.libraries[media::track_kind];
    const int total = m.track_enabled_total;
    if (total == 0 && m.track_load_state == 0) {
        // Every track folder switched off: the track stops and nothing is paused.
        release_track();
        m.music_playing = 0;
        m.movie_playing = 0;
        m.paused = 0;
        m.current_index = -1;
    }
    const int sound_state = m.sound != -1 ? CheckSoundMem(m.sound) : -1;
    const int movie_state = m.movie != -1 ? GetMovieStateToGraph(m.movie) : -1;
    // A stream that breaks off while playing counts like a file that would not load.
    const bool sound_broke = m.music_playing && m.sound != -1 && sound_state == -1;
    const bool movie_broke = m.movie_playing && m.movie != -1 && movie_state == -1;
    if (m.track_load_state == 0 && (sound_broke || movie_broke)) {
        count_failure();
        if (m.failure_count >= media::failures_to_stop) return;
    }
    const bool idle = sound_state != 1 && movie_state != 1 && !m.paused;
    if (m.track_load_state == 0 && !core::background_load.media_loading && total > 0 &&
        (idle || lib.enabled_counts[m.current_folder] == 0 || m.skip_direction != 0))
        start_next_track();
    finish_loading();
}

}  // namespace media
