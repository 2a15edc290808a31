// The capsule shop (menu screen 77): coins buy capsules of four tiers, each
// holding one costume variant the learner does not own yet.
#pragma once

namespace avatar {

// One frame with the learner's coin balance; 1 once the shop has closed.
// While it is open (not closing) the quiz's next-page marker shows, and once
// it has closed the panel is left: both are the caller's.
int update_shop(int coins);
// The hit regions of the shop.
void shop_regions();
// tier 1..4 draws a prize of that tier: marks it owned, records it as the
// last prize and returns 1; -1 when the tier holds nothing unowned. A
// negative tier only asks: 1 while tier -tier holds an unowned variant, else -1.
int draw_capsule(int tier);
// No present waits any longer: handed over, or a new game has begun.
void clear_present();
// The menu pad has popped the last prize up (last_prize + 1000): it now
// waits to be revealed on the set panel.
void prize_popped_up();
// The set panel has revealed the last prize: it is forgotten (0).
void forget_prize();

}  // namespace avatar
