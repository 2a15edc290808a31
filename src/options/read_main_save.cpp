#include <memory>

#include "options/options_state.h"
#include "options/options_screen.h"
#include "options/save_file.h"
#include "core/save_trouble.h"
#include "options/set_weight_names.h"
#include "options/save_record.h"
#include "platform/platform.h"

namespace options {

void read_main_save() {
    options::State& o = options::state;
    // Read beside the record so that a damaged file cannot leave half of itself behind.
    const auto staging = std::make_unique<SaveRecord>();
    const ExactRead read = read_exact_file(save_path, staging->data(), staging->size());
    if (read == ExactRead::exact) {
        o.save_record = *staging;
        record_to_owners(o.save_record);
    } else if (notices::post_unusable_save(read, save_path, u"save file", save_name)) {
        o.save_blocked = 1;
    }
    read_set_weight_names(read == ExactRead::exact ? &o.save_record : nullptr);
    look_up_effect_volume();
}

}  // namespace options
