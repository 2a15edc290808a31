// The music and picture libraries from bgm/ and img/, and the media screen.
#pragma once

// Lists the track folders and their files.
void build_track_library();
// Lists the picture folders and their files.
void build_picture_library();
// Enables the folders whose play mode is on.
void apply_play_modes();
// Menu screen 333; 1 once closed.
int media_screen();
// 1 when row k of the media screen's list of `kind` (0 music, 1 pictures) has an entry.
int media_entry_exists(int kind, int k);
// The hit regions of the media screen.
void media_regions();
