#include "core/hit_regions.h"
#include "avatar/shop.h"

int update_shop() {
    return 1;
}

void shop_regions() {
    using namespace hit_regions;
    for (int r = 0; r < 4; ++r) add(84, 213, 64 + 50 * r, 100 + 50 * r, true, 11 + 10 * r);
}
