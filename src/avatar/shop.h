// The capsule shop (menu screen 77): coins buy capsules of four tiers, each
// holding one costume variant the learner does not own yet.
#pragma once

namespace avatar {

// One frame; 1 once the shop has closed.
int update_shop();
// The hit regions of the shop.
void shop_regions();
// tier 1..4 draws a prize of that tier: marks it owned, records it as the
// last prize and returns 1; -1 when the tier holds nothing unowned. A
// negative tier only asks: 1 while tier -tier holds an unowned variant, else -1.
int draw_capsule(int tier);
// No present waits any longer: handed over, or a new game has begun.
void clear_present();

}  // namespace avatar
