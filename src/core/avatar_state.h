// What the avatar, its pet, the wardrobe and the shop remember.
#pragma once

namespace avatar {

constexpr int costume_kinds = 11;
constexpr int owned_places = 100;  // variants each kind may own

struct State {
    int correct_cheer = 0;         // cheer once: set by the main loop on a correct answer
    int menu_walk_request = 0;     // walk out and hold up a tip card
    int tip_offer = 0;             // the avatar offers a tip (hub tip area)
    int tip_one_shot = 0;          // 1 once the tip index advanced for the current request
    int panel_open = 0;            // a panel covers the stage
    int present_tier = 0;
    int last_prize = 0;            // tier x 100 + kind of the last capsule; +1000 once popped up
    int sing_timer = 0;            // the song, frames since sing()

    // ---- Wardrobe and tips kept in the main save file ----
    int owned[costume_kinds][owned_places] = {};  // 1 when the learner owns the variant
    int worn[costume_kinds] = {};                 // variant worn per kind; pet 0 = no pet
    int tip_index = 0;                            // the tip card shown last
};

extern State state;

void reset();

}  // namespace avatar
