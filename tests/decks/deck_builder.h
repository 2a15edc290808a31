// Flashcard packages made at test time the way the exporting apps lay them
// out: a zip holding the SQLite collection (schema 11 as collection.anki2,
// or schema 18 as collection.anki21b compressed with zstd, beside a
// placeholder collection.anki2 and a "meta" entry) and the media under
// numbered entries named by a "media" list (JSON in the older layout, a
// zstd-compressed protocol-buffer list in the newer one, each medium then
// compressed too).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace deck_test {

enum class Layout { legacy, latest };

struct Medium {
    std::string name;
    std::string bytes;
};

struct Package {
    Layout layout = Layout::legacy;
    // Each note's fields; they are joined with the 0x1f separator.
    std::vector<std::vector<std::string>> notes;
    std::vector<Medium> media;
};

// The collection database file's bytes for these notes.
std::string collection_bytes(const std::vector<std::vector<std::string>>& notes, Layout layout);
// The package's zip bytes.
std::string package_bytes(const Package& package);
// A zip holding exactly these entries (name, bytes), stored or deflated.
std::string zip_bytes(const std::vector<std::pair<std::string, std::string>>& entries);
std::string zstd(const std::string& bytes);

}  // namespace deck_test
