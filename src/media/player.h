// The media player: tracks, videos and pictures behind the game, and the
// media settings file that keeps its options between runs.
#pragma once

#include "media/media_state.h"

namespace media {

// Creates the player record with its defaults and reads the media settings file.
void create_player();
// Playback runs every frame from the first visit of the hub on.
void start_player();
// One frame of track playback.
void update_tracks();
// One frame of the background picture; request 1 asks for a new one.
void update_picture(int request);
namespace player_command {
constexpr int resume = 0;
constexpr int pause_or_play = 1;
constexpr int forward = 2;  // by `amount` ms
constexpr int back = 3;     // by `amount` ms
}  // namespace player_command
void player_control(int command, int amount);
// The background picture.
void draw_picture_view();
// The playing video; grow 1 fills the stage over the hidden hub.
void draw_movie_view(int grow);
// The hub's media buttons (hit::media_back, media_forward, media_pause).
void media_keys();
// Menu screens 8 (direction 1) and 877 (2): the screen code for 20 frames, then 0.
int track_step(int direction);
// n -2: default volume, -1: current step (0..10), 1..11 sets step n - 1 and returns it.
int music_volume_step(int n);
// The same for videos.
int movie_volume_step(int n);
// The volume steps the options screen shows (0..10) and the save keeps; the
// volumes themselves change through music_volume_step and movie_volume_step.
void set_music_step(int step);
void set_movie_step(int step);
// The options screen's switches: remember the playback position at exit,
// repeat the current track.
void toggle_resume_option();
void toggle_repeat_option();
// The position of a paused or moved track, for a second.
void draw_time_line(int y);
// The current track's file name in font at y, for a second.
void draw_title_line(int font, int y);
// The banner of a medium that failed to open.
void draw_failure_banner();
// At exit: remembers the playing track's position, 5 seconds back, for the next start.
void remember_position();

// The media settings file: system/save_gk.dat, or save_gk.dat in the folder
// of the first shortcut in system/ when that resolves.
void media_settings_path();
// Reads the settings into the player; a missing or damaged file leaves the defaults.
void read_media_settings();
// Writes the settings whole or not at all; false when the file could not be replaced.
bool write_media_settings();

// The kinds of track file, found by the first of these in the path
// (case-sensitive); 0 for anything else.
namespace track_file {
constexpr int none = 0;
constexpr int mp3 = 1;
constexpr int avi = 2;
constexpr int mp4 = 3;
constexpr int flv = 4;
constexpr int ogv = 5;
constexpr int wav = 6;
constexpr int wma = 7;
constexpr int wmv = 8;
}  // namespace track_file
int track_file_kind(const char16_t* path);

}  // namespace media
