#include "avatar/celebration.h"

void update_coin_burst() {}
