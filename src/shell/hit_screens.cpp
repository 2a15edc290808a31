// Hands hit_test the region list of every screen that has one; each list
// lives beside its screen's step function.
#include "avatar/shop.h"
#include "core/hit_regions.h"
#include "media/media_library.h"
#include "options/options_screen.h"
#include "quiz/question_screen.h"
#include "quiz/results_screen.h"
#include "quiz/set_panel.h"
#include "shell/scenes.h"

void register_hit_screens() {
    hit_regions::set_builder(hit_screen::question, question_regions);
    hit_regions::set_builder(hit_screen::hub, add_hub_regions);
    hit_regions::set_builder(hit_screen::results, results_regions);
    hit_regions::set_builder(hit_screen::set_panel, set_panel_regions);
    hit_regions::set_builder(hit_screen::options, options_regions);
    hit_regions::set_builder(hit_screen::shop, shop_regions);
    hit_regions::set_builder(hit_screen::media, media_regions);
}
