// Hands hit_test the region list of every screen that has one (each list
// lives beside its screen's step function), and the avatar's routines to the
// screens below it.
#include "avatar/avatar.h"
#include "avatar/shop.h"
#include "avatar/wardrobe.h"
#include "core/hit_regions.h"
#include "media/media_library.h"
#include "options/options_screen.h"
#include "quiz/question_screen.h"
#include "quiz/results_screen.h"
#include "quiz/set_panel.h"
#include "shell/scenes.h"
#include "slot/coins.h"
#include "slot/reward_events.h"

namespace shell {

void register_hit_screens() {
    hit_regions::set_builder(hit_screen::question, quiz::question_regions);
    hit_regions::set_builder(hit_screen::hub, add_hub_regions);
    hit_regions::set_builder(hit_screen::results, quiz::results_regions);
    hit_regions::set_builder(hit_screen::set_panel, quiz::set_panel_regions);
    hit_regions::set_builder(hit_screen::options, options::options_regions);
    hit_regions::set_builder(hit_screen::shop, avatar::shop_regions);
    hit_regions::set_builder(hit_screen::media, media::media_regions);
    // Screens below the avatar draw it through the routines handed in here.
    slot::set_event_figure(avatar::draw_event_figure_pose);
    quiz::set_panel_avatar({next_owned_variant, avatar::draw_set_panel_figure});
    // The shop and the special move change the slot's coins.
    avatar::set_coin_purse({slot::spend_coins, slot::add_bonus_coins});
}

}  // namespace shell
