// The two libraries, built once at start-up: every folder's files, sorted,
// and the stored play modes checked against what was found.
#include "core/value_helpers.h"
#include "media/media_library.h"
#include "question_bank/question_bank.h"

namespace media {

namespace {

constexpr const char16_t* track_extensions[] = {u"mp3", u"avi", u"mp4", u"flv", u"ogv", u"wav", u"wma", u"wmv"};
constexpr const char16_t* picture_extensions[] = {u"jpg", u"png", u"bmp"};

template <size_t N>
int list_folder(const media::Path& folder, const char16_t* const (&extensions)[N], media::Path* files) {
    int n = 0;
    // An unresolved shortcut has no path; listing "" would look at the root.
    if (folder.empty()) return 0;
    for (const char16_t* ext : extensions) n = question_bank::list_files(folder, ext, media::max_files, true, n, files);
    return n;
}

void build_library(int kind) {
    media::Library& lib = media::state.libraries[kind];
    for (int& c : lib.enabled_counts) c = 0;
    media::enabled_total(kind) = 0;
    list_media_folders(kind);
    // A shortcut added or removed since the modes were saved: every folder plays again.
    if (lib.folder_count != lib.stored_folder_count)
        for (int& mode : lib.play_modes) mode = 0;
    lib.stored_folder_count = lib.folder_count;
    for (int i = 0; i < lib.folder_count; ++i) {
        const int n = kind == media::track_kind ? list_folder(lib.folder_paths[i], track_extensions, lib.files[i])
                                                : list_folder(lib.folder_paths[i], picture_extensions, lib.files[i]);
        sort_paths(lib.files[i], n);
        lib.full_counts[i] = n;
        lib.enabled_counts[i] = n;
    }
    media::enabled_total(kind) = sum_ints(lib.enabled_counts, media::count_slots);
    // A folder that no longer holds the file its mode points at is switched off;
    // every slot is checked, the kind's own folder as well.
    for (int i = 0; i < media::mode_slots; ++i)
        if (!play_mode_fits(lib.play_modes[i], lib.full_counts[i]))
            lib.play_modes[i] = media::mode_off;
}

}  // namespace

void build_track_library() { build_library(media::track_kind); }

void build_picture_library() { build_library(media::picture_kind); }

}  // namespace media
