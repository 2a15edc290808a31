#include "options/save_file.h"

void read_main_save() {}
