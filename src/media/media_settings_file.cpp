// The media settings file: a raw 244-byte record of 61 little-endian 32-bit
// integers (play modes, folder counts, the resume record, options, volumes).
// Read once when the player is created and written once at exit.
#include <cstdint>
#include <cstdio>
#include <string>

#include "media/media_state.h"
#include "media/player.h"
#include "core/save_trouble.h"
#include "platform/platform.h"
#include "question_bank/text_buffers.h"
#include "question_bank/question_bank.h"

namespace media {

namespace {

using media::State;

constexpr const char16_t* default_path = u"system/save_gk.dat";
constexpr const char16_t* file_name = u"save_gk.dat";
constexpr const char16_t* shortcut_folder = u"system";

// The record, by int.
constexpr int track_modes_at = 0;
constexpr int picture_modes_at = 15;
constexpr int reserved_modes_at = 30;
constexpr int track_count_at = 45;
constexpr int picture_count_at = 46;
constexpr int reserved_count_at = 47;
constexpr int resume_state_at = 48;
constexpr int resume_folder_at = 49;
constexpr int resume_index_at = 50;
constexpr int resume_position_at = 51;
constexpr int last_track_at = 52;
constexpr int resume_option_at = 53;
constexpr int reserved_ints_at = 54;
constexpr int repeat_option_at = 58;
constexpr int music_volume_at = 59;
constexpr int movie_volume_at = 60;
constexpr int record_ints = 61;
constexpr size_t record_size = record_ints * 4;
static_assert(record_size == 244);

constexpr int default_music_volume = 180;
constexpr int default_movie_volume = 8976;
constexpr int max_music_volume = 255;
constexpr int max_movie_volume = 10000;

struct Record {
    int32_t ints[record_ints] = {};
};

// Fields in record order; each mapping a span of ints to the player.
template <typename Visit>
void each_field(State& m, Visit visit) {
    visit(track_modes_at, m.libraries[media::track_kind].play_modes, media::mode_slots);
    visit(picture_modes_at, m.libraries[media::picture_kind].play_modes, media::mode_slots);
    visit(reserved_modes_at, m.reserved_modes, media::mode_slots);
    visit(track_count_at, &m.libraries[media::track_kind].stored_folder_count, 1);
    visit(picture_count_at, &m.libraries[media::picture_kind].stored_folder_count, 1);
    visit(reserved_count_at, &m.reserved_count, 1);
    visit(resume_state_at, &m.resume_state, 1);
    visit(resume_folder_at, &m.resume_folder, 1);
    visit(resume_index_at, &m.resume_index, 1);
    visit(resume_position_at, &m.resume_position, 1);
    visit(last_track_at, &m.last_track_number, 1);
    visit(resume_option_at, &m.resume_option, 1);
    visit(reserved_ints_at, m.reserved_ints, 4);
    visit(repeat_option_at, &m.repeat_option, 1);
    visit(music_volume_at, &m.music_volume, 1);
    visit(movie_volume_at, &m.movie_volume, 1);
}

void encode(const Record& r, unsigned char* bytes) {
    for (int i = 0; i < record_ints; ++i) {
        const uint32_t v = static_cast<uint32_t>(r.ints[i]);
        for (int k = 0; k < 4; ++k) bytes[4 * i + k] = static_cast<unsigned char>(v >> (8 * k));
    }
}

void decode(const unsigned char* bytes, Record& r) {
    for (int i = 0; i < record_ints; ++i) {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) v |= static_cast<uint32_t>(bytes[4 * i + k]) << (8 * k);
        r.ints[i] = static_cast<int32_t>(v);
    }
}

// Values that cannot be used as they are go back to what a new player has.
void check_read_values(State& m) {
    if (m.music_volume < 0 || m.music_volume > max_music_volume) m.music_volume = default_music_volume;
    if (m.movie_volume < 0 || m.movie_volume > max_movie_volume) m.movie_volume = default_movie_volume;
    // An exit during a resume stored 2: it is still a position to resume at.
    if (m.resume_state == media::resume::running) m.resume_state = media::resume::next_start;
    if (m.resume_state != media::resume::next_start) m.resume_state = media::resume::none;
    if (m.resume_position < 0) m.resume_position = 0;
}

}  // namespace

void media_settings_path() {
    media::Path& path = media::state.settings_path;
    media::Path shortcuts[max_shortcuts];
    media::Path target;
    // A shortcut that cannot be resolved or leads to no folder keeps the file
    // in system/, never at the root.
    if (question_bank::list_files(shortcut_folder, u"lnk", max_shortcuts, true, 0, shortcuts) >= 1 &&
        resolve_shortcut(shortcuts[0], target.text, media::path_size) && !target.empty() &&
        is_readable_folder(target) &&
        question_bank::join_path(path.text, media::path_size, target, u"/", file_name))
        return;
    path.set(default_path);
}

void read_media_settings() {
    unsigned char bytes[record_size];
    const ExactRead read = read_exact_file(media::state.settings_path, bytes, record_size);
    if (read != ExactRead::exact) {
        if (notices::post_unusable_save(read, media::state.settings_path, u"player settings file", file_name))
            media::state.settings_blocked = 1;
        return;
    }
    Record r;
    decode(bytes, r);
    each_field(media::state, [&r](int at, int* field, int n) {
        for (int i = 0; i < n; ++i) field[i] = r.ints[at + i];
    });
    check_read_values(media::state);
}

bool write_media_settings() {
    Record r;
    each_field(media::state, [&r](int at, int* field, int n) {
        for (int i = 0; i < n; ++i) r.ints[at + i] = field[i];
    });
    unsigned char bytes[record_size];
    encode(r, bytes);
    if (media::state.settings_blocked) return false;
    return replace_file(media::state.settings_path, bytes, record_size);
}

}  // namespace media
