/*
 * A global-scope build_track_library whose empty body lists no folders or files.
 */
#include "media/media_library.h"

void build_track_library() {}
