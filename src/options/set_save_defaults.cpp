#include "options/save_file.h"

void set_save_defaults() {}
