// The folders of one kind of media: the targets of the shortcuts in the
// kind's own folder, then that folder itself.
#include <string_view>

#include "media/media_library.h"
#include "platform/platform.h"
#include "question_bank/text_buffers.h"
#include "question_bank/question_bank.h"

namespace media {

namespace {

constexpr const char16_t* own_folder[media::kinds] = {u"bgm", u"img"};
constexpr const char16_t* own_folder_name = u"ROOT";
constexpr const char16_t* unused_folder_name = u"Ｎ／Ａ";

// "bgm/Live-2019.lnk" is listed as "Live": the file name up to its first
// ".", and of that the part before its first "-".
void name_from_shortcut(const char16_t* listed, media::Path& name) {
    std::u16string_view s(listed);
    const size_t slash = s.find(u'/');
    s = slash == std::u16string_view::npos ? std::u16string_view{} : s.substr(slash + 1);
    s = s.substr(0, s.find(u'.'));
    s = s.substr(0, s.find(u'-'));
    question_bank::copy_units(name.text, media::path_size, s.data(), s.size());
}

}  // namespace

void list_media_folders(int kind) {
    media::Library& lib = media::state.libraries[kind];
    media::Path shortcuts[media::max_shortcuts];
    const int count = question_bank::list_files(own_folder[kind], u"lnk", media::max_shortcuts, true, 0, shortcuts);
    sort_paths(shortcuts, count);
    for (int i = 0; i < count; ++i) {
        // An unresolved shortcut leaves an empty path, whose listing finds nothing.
        if (!resolve_shortcut(shortcuts[i], lib.folder_paths[i].text, media::path_size))
            lib.folder_paths[i].clear();
        name_from_shortcut(shortcuts[i], lib.folder_names[i]);
    }
    lib.folder_paths[count].set(own_folder[kind]);
    lib.folder_names[count].set(own_folder_name);
    for (int i = count + 1; i < media::screen_rows; ++i) lib.folder_names[i].set(unused_folder_name);
    lib.folder_count = count + 1;
}

}  // namespace media
