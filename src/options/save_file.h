// The main save file system/save_rwz.dat: coins, costumes, set weights, the
// weak list, the options and the window form.
#pragma once

namespace options {

constexpr const char16_t* save_path = u"system/save_rwz.dat";
constexpr const char16_t* save_name = u"save_rwz.dat";

// The record and the values kept in it back to a new learner's defaults.
void set_save_defaults();
// Reads the save file into the values' owners, made safe for use. A missing
// file keeps the defaults; a file of the wrong size keeps them too and is
// set aside under another name so that no later save replaces it; a file
// that cannot be read is left alone and never saved over in this run.
void read_main_save();
// Writes every saved value; false when the file could not be replaced whole
// (the previous file then stays as it was).
bool write_main_save();

}  // namespace options
