#include "options/save_file.h"

void write_main_save() {}
