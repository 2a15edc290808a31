// The capsule shop (menu screen 77).
#pragma once

// One frame; 1 once the shop has closed.
int update_shop();
// The hit regions of the shop.
void shop_regions();
