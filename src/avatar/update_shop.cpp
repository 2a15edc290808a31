#include "avatar/shop.h"

int update_shop() {
    return 1;
}
