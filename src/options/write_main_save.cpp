#include "options/options_state.h"
#include "options/save_file.h"
#include "options/save_record.h"
#include "options/set_weight_names.h"
#include "platform/platform.h"

namespace options {

bool write_main_save() {
    options::State& o = options::state;
    owners_to_record(o.save_record);
    if (o.save_blocked) return false;
    // The names first: a record that could not be written is removed, and one
    // left from before never agrees with a main save written since.
    write_set_weight_names();
    return replace_file(save_path, o.save_record.data(), o.save_record.size());
}

}  // namespace options
