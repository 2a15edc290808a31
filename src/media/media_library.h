// The music and picture libraries from bgm/ and img/ (with their shortcuts),
// the play modes of their folders, and the media screen that edits them.
#pragma once

#include "media/media_state.h"

namespace media {

// Lists the folders of `kind`: the shortcuts' targets in name order, then the
// kind's own folder ("ROOT"), with their display names.
void list_media_folders(int kind);
// Lists the track folders and their files.
void build_track_library();
// Lists the picture folders and their files.
void build_picture_library();
// Enables the folders whose play mode is on.
void apply_play_modes();
// on 1 restores the folder's full count, 0 zeroes it; recomputes the total.
void set_folder_enabled(int kind, int folder, int on);
// The folder holding enabled file n (1-based) of `kind`, with its 0-based
// index in *index; -1 (and *index untouched) when there is none.
int locate_in_folders(int kind, int n, int* index);
// The play mode after list action `action` (0 toggle, 1 down, 2 up) on a
// folder of `full_count` files.
int next_play_mode(int mode, int action, int full_count);
// Whether a folder of `full_count` files can hold play mode `mode`.
bool play_mode_fits(int mode, int full_count);
// Menu screen 333; 1 once closed.
int media_screen();
// 1 when row k of the media screen's list of `kind` (0 music, 1 pictures) has files.
int media_entry_exists(int kind, int k);
// The hit regions of the media screen.
void media_regions();
// Sorts paths by UTF-16 code unit.
void sort_paths(media::Path* paths, int count);
// The file name part of a path (after its last "/").
const char16_t* file_name_of(const char16_t* path);

}  // namespace media
