#include "avatar/avatar.h"

void update_avatar() {}
