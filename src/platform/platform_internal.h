// Shared between the platform layer's own source files only.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// A UTF-16 unit in upper case, as the original platform's file system folds
// names when it compares and sorts them (ASCII, Latin-1, Latin Extended-A,
// Greek, Cyrillic and full-width Latin letters; others are unchanged).
char16_t fold_case(char16_t c);

// Compares two names the way listings are sorted: by folded units, then by
// the exact units so that names differing only in case keep a fixed order.
bool name_before(std::u16string_view a, std::u16string_view b);

// True when `name` ends with `suffix`, ignoring case.
bool ends_with_folded(std::u16string_view name, std::u16string_view suffix);

}  // namespace platform
