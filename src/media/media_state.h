// What the media player remembers (the player record): the music and picture
// libraries of bgm/ and img/, the playback of tracks and pictures, the media
// screen and the settings kept in the media settings file. One static
// instance of about 11 MB, allocated once with the program.
#pragma once

#include "kit/text16.h"

namespace media {

constexpr int track_kind = 0;                     // sound and video files of bgm/
constexpr int picture_kind = 1;                   // pictures of img/
constexpr int kinds = 2;
constexpr int max_shortcuts = 10;
constexpr int max_folders = max_shortcuts + 1;    // the shortcuts' targets, then the kind's own folder
constexpr int screen_rows = 10;                   // folders the media screen lists per kind
constexpr int count_slots = 30;                   // full and enabled counts per kind
constexpr int mode_slots = 15;                    // play modes per kind
constexpr int max_files = 1001;                   // files listed per folder
constexpr int path_size = 260;
constexpr int mode_off = -100000;                 // play mode "OFF"
constexpr int no_previous_track = 10000;
constexpr int picture_history_size = 20;
constexpr int failures_to_stop = 5;               // failed track loads in a row that stop the player
constexpr int untouched_id = -1;                  // no failed file to show
constexpr int id_per_folder = 10000;              // file ids: folder x 10000 + index

// The resume record's state.
namespace resume {
constexpr int none = 0;
constexpr int next_start = 1;  // resume at the next start
constexpr int running = 2;     // the remembered track is being resumed
}  // namespace resume

using Path = FixedText<path_size>;

// One kind's folders and files. A play mode is 0 (on, shuffle), n > 0 (on,
// in order, next file n), mode_off, or -n (off, remembering position n).
struct Library {
    Path folder_paths[max_folders];
    Path folder_names[max_folders];
    int folder_count = 1;
    Path files[max_folders][max_files];          // "folder/name", sorted by code unit
    int full_counts[count_slots] = {};
    int enabled_counts[count_slots] = {};        // the full count of an enabled folder, else 0
    int play_modes[mode_slots] = {};
    int stored_folder_count = 0;                 // folder count when the modes were saved
};

struct State {
    // Out of line on purpose: a constexpr constructor would make the static
    // instance constant-initialised and put all of it into the program file.
    State();

    // ---- Libraries (built once at start-up) ----
    Library libraries[kinds];

    // ---- Tracks ----
    int sound = -1;                // the current track when it is a sound file
    int movie = -1;                // the current track when it is a video (a picture handle)
    int track_load_state = 0;      // 0 idle, 1 loading a sound, 2 loading a video
    int music_volume = 180;        // 0..255
    int movie_volume = 8976;       // 0..10000
    int position = 0;              // ms: the last position set by pause or seek
    int paused_sample = 0;         // where a paused sound goes on
    int skip_direction = 0;        // 0 none, 1 next, 2 previous
    int current_folder = 0;
    int current_index = -1;        // 0-based in its folder; -1 none
    int track_id = 0;              // folder x 10000 + index
    int last_track_number = 0;     // 1-based among the enabled tracks
    int previous_track_number = no_previous_track;
    int failure_count = 0;         // failed track loads in a row
    int resume_state = 0;          // 0 none, 1 resume at the next start, 2 resuming
    int resume_folder = 0;
    int resume_index = 0;
    int resume_position = 0;       // ms
    double movie_half_w = 5.0;     // the video's half extents and its fit scale on the stage
    double movie_half_h = 5.0;
    double movie_scale = 0;

    // ---- Pictures ----
    int picture_screens[2] = {-1, -1};  // stage-sized; made on first use
    int current_slot = 0;          // the other slot holds the previous picture
    int picture_image = -1;        // the picture being loaded
    int picture_load_state = 0;    // 0 idle, 1 loading, 2 ready (slide-in running)
    int picture_readied = 0;       // a picture has been shown this run
    int picture_folder = 0;
    int picture_index = -1;
    int picture_id = 0;
    int picture_history[picture_history_size] = {};
    int transition = 0;            // slide-in frame, 0 none
    int picture_zoom = 0;          // 0..10, grows while the interface is hidden
    int movie_zoom = 0;            // the same for the video

    // ---- Lines, keys and banner ----
    Path title_text;
    int title_counter = 0;         // the title line shows while this runs 1..60
    int title_width = 0;
    int time_counter = 0;          // the time line shows while this runs 1..60
    int time_width = 0;
    int media_key_lock = 0;        // 0..20
    int track_step_frames = 0;
    int failed_track_id = untouched_id;
    int failed_picture_id = untouched_id;
    int banner_frames = 0;         // 0..350
    int banner_kind = track_kind;
    int banner_folder = 0;
    int banner_index = 0;

    // ---- Media screen ----
    int screen_level = 0;          // 0..20
    int screen_delay = 0;          // 0..5
    int screen_closing = 0;
    int screen_key_down = 0;       // a key click has sounded for the key held
    int action_lock = 0;           // frames since the last list action, up to 10
    int name_screens[kinds][screen_rows] = {};
    int name_screens_made = 0;

    // ---- Media settings file ----
    Path settings_path;
    int settings_blocked = 0;  // the settings file there could not be read or moved: never replaced
    int reserved_modes[mode_slots] = {};  // kept as read, written back
    int reserved_count = 0;
    int reserved_ints[4] = {};

    // ---- Flags and steps other subsystems read ----
    int movie_playing = 0;
    int music_playing = 0;
    int picture_shown = 0;
    int player_started = 0;        // set when the hub is first entered
    int music_step = 0;            // volume steps shown by the options screen
    int movie_step = 0;
    int track_enabled_total = 0;   // tracks of the enabled folders
    int picture_enabled_total = 0; // pictures of the enabled folders
    int paused = 0;                // the current track is paused

    // ---- Options of the options screen kept in the media settings file ----
    int resume_option = 1;         // 1 remembers the playback position at exit
    int repeat_option = 0;         // 1 repeats the current track
};

extern State state;

void reset();

// The enabled total of a kind: track_enabled_total or picture_enabled_total.
int& enabled_total(int kind);

}  // namespace media
