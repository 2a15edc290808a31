#include "media/media_library.h"

int media_screen() {
    return 1;
}
