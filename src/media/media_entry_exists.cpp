/*
 * A global-scope media_entry_exists that returns 0 for every kind and row.
 */
#include "media/media_library.h"

int media_entry_exists(int, int) { return 0; }
