/*
 * Resets the save image to a new learner's defaults, lifts any block on saving, and passes the
 * defaults on to the values that own them.
 */
#include "options/options_state.h"
#include "options/save_file.h"
#include "options/save_record.h"

namespace options {

void set_save_defaults() {
    SaveRecord& r = options::state.save_record;
    fill_default_record(r);
    options::state.save_blocked = 0;
    record_to_owners(r);
}

}  // namespace options
