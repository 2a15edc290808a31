#include "avatar/celebration.h"

void update_celebration(int, int) {}
