// What the avatar, its pet, the wardrobe and the shop remember.
#pragma once

#include <array>

namespace avatar {

constexpr int costume_kinds = 11;   // ten body-part kinds and the pet
constexpr int pet_kind = 10;
constexpr int owned_places = 100;   // places per kind in the owned table
constexpr int shop_tiers = 4;

using OwnedTable = std::array<std::array<int, owned_places>, costume_kinds>;

// A new learner owns variant 0 of every kind and nothing else.
constexpr OwnedTable starting_wardrobe() {
    OwnedTable t{};
    for (auto& kind : t) kind[0] = 1;
    return t;
}

struct State {
    int correct_cheer = 0;         // cheer once: set by the main loop on a correct answer
    int menu_walk_request = 0;     // walk out and hold up a tip card
    int tip_offer = 0;             // the avatar offers a tip (hub tip area)
    int tip_one_shot = 0;          // 1 once the tip index advanced for the current request
    int panel_open = 0;            // a panel covers the stage
    int present_tier = 0;
    int last_prize = 0;            // tier x 100 + kind of the last capsule; +1000 once popped up
    int sing_timer = 0;            // the song, frames since sing()

    // Read or set by the reward events, the tip card and the shop.
    double avatar_x = 200;         // the avatar's place on the stage
    int anim_restart = 0;          // 1 restarts the current action's counters
    int tip_index = 0;             // the tip card held up, 1..tip_count
    int worn[costume_kinds] = {};  // variant worn per kind; pet 0 = no pet
    OwnedTable owned = starting_wardrobe();  // 1 when the learner owns that variant

    // ==== Capsule shop (menu screen 77) ====
    int stock[shop_tiers] = {};    // 1 the tier still holds an unowned variant, -1 sold out
    int stock_stale = 1;           // the stock flag: recount the stock on the next frame
    int prize_kind = 0;            // kind and variant of the last prize
    int prize_variant = 0;
    int shop_slide = 0;            // 0 closed .. 16 fully in
    int shop_delay = 0;            // frames before the panel starts to slide, 0..5
    int shop_closing = 0;
    int shop_latch = 0;            // hit code of the row pressed, acted on at its release
};

extern State state;

void reset();

}  // namespace avatar
