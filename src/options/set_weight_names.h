// The set weights kept with their sets' names, in system/save_rwz_sets.txt
// beside the main save: the main save holds the weights by set number, so a
// question file added, removed or renamed would move every weight onto
// another set. With this record each weight goes back to the set of its
// name; a new set starts at 1 and a set that is gone keeps its weight for
// when it comes back. A save without the record is read by number.
#pragma once

#include "options/save_record.h"

namespace options {

constexpr const char16_t* set_names_path = u"system/save_rwz_sets.txt";

// Reads the record after a good main save (null: there was none, and any
// record is forgotten); it is used only when it agrees with the weights that
// save holds by number (else an older program wrote the save since, and the
// numbers are the truth).
void read_set_weight_names(const SaveRecord* save);
// Once the sets are loaded: each loaded set takes the weight kept under its
// name, 1 when there is none. Nothing changes without a usable record.
void apply_set_weight_names();
// Writes the record for the sets loaded now and those remembered; false when
// it could not be written (the old record is then removed, so that it can
// never give weights out of step with the main save).
bool write_set_weight_names();

}  // namespace options
