#include <memory>

#include "core/options_state.h"
#include "options/options_screen.h"
#include "options/save_file.h"
#include "options/save_record.h"
#include "platform/platform.h"

namespace options {

void read_main_save() {
    options::State& o = options::state;
    // Read beside the record so that a damaged file cannot leave half of itself behind.
    const auto staging = std::make_unique<SaveRecord>();
    switch (read_exact_file(save_path, staging->data(), staging->size())) {
    case ExactRead::exact:
        o.save_record = *staging;
        record_to_owners(o.save_record);
        break;
    case ExactRead::wrong_size:
        if (!set_file_aside(save_path)) o.save_blocked = 1;
        break;
    case ExactRead::missing:
        break;
    }
    look_up_effect_volume();
}

}  // namespace options
