// Names, order and kinds of the files in the media lists.
#include <algorithm>
#include <string_view>

#include "core/value_helpers.h"

#include "media/media_library.h"
#include "media/player.h"

namespace media {

const char16_t* file_name_of(const char16_t* path) {
    const std::u16string_view s(path);
    const size_t slash = s.rfind(u'/');
    return slash == std::u16string_view::npos ? path : path + slash + 1;
}

int track_file_kind(const char16_t* path) {
    // Searched in this order, anywhere in the path: "a.wav.mp3" is an mp3.
    constexpr const char16_t* marks[] = {u".mp3", u".avi", u".mp4", u".flv", u".ogv", u".wav", u".wma", u".wmv"};
    const std::u16string_view s(path);
    for (int k = 0; k < 8; ++k)
        if (s.find(marks[k]) != std::u16string_view::npos) return k + 1;
    return track_file::none;
}

void sort_paths(media::Path* paths, int count) {
    std::sort(paths, paths + count,
              [](const media::Path& a, const media::Path& b) { return compare_text(a, b) < 0; });
}

}  // namespace media
