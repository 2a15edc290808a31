// What happens to a save file that is there but cannot be used as it is:
// a damaged one is set aside under another name and the learner starts
// afresh; one that cannot be read (or moved) is left untouched and never
// written over in this run. Either way the learner is told, naming the file.
#pragma once

#include <string_view>

#include "platform/platform.h"

namespace notices {

// Handles a read that was not exact or missing; returns true when the file
// must not be replaced in this run. `what` names the file for the learner
// ("save file", "player settings file"), `name` is its file name.
bool post_unusable_save(ExactRead read, const char16_t* path, std::u16string_view what,
                          std::u16string_view name);

}  // namespace notices
