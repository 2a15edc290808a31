#include "core/options_state.h"
#include "options/save_file.h"
#include "options/save_record.h"
#include "platform/platform.h"

namespace options {

bool write_main_save() {
    options::State& o = options::state;
    owners_to_record(o.save_record);
    if (o.save_blocked) return false;
    return replace_file(save_path, o.save_record.data(), o.save_record.size());
}

}  // namespace options
