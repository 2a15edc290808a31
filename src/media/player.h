// The media player: tracks, videos and pictures behind the game.
#pragma once

// Creates the player record with its defaults and reads the media settings file.
void create_player();
// One frame of track playback.
void update_tracks();
// One frame of the background picture; request 1 asks for a new one.
void update_picture(int request);
// Pause, resume and seek.
void player_control(int command, int amount);
// The background picture.
void draw_picture_view();
// The playing video; grow 1 fills the stage over the hidden hub.
void draw_movie_view(int grow);
// Hub hit codes 888, 889, 890.
void media_keys();
// Menu screens 8 (direction 1) and 877 (2): the screen code for 20 frames, then 0.
int track_step(int direction);
// n -2: default volume, -1: current step, 1..11 sets step n - 1.
int music_volume_step(int n);
// The same for videos.
int movie_volume_step(int n);
// The current medium's time line at y.
void draw_time_line(int y);
// The current medium's title in font at y.
void draw_title_line(int font, int y);
// The banner of a medium that failed to open.
void draw_failure_banner();
