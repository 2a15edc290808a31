// The puppet holds together: in every pose its own state machine gives it
// (standing, strolling, cheering, the three shots, knocked back, singing,
// holding the tip card), in three costume sets and facing either way, the
// dressed avatar drawn alone is one piece, with no gap at any joint; so is
// the pet in each of its moves. Drawn with the generated art by the real
// renderer. With REELWISE_SHOTS set to a folder, contact sheets of sampled
// frames (with shadows) are written there to be looked at.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "avatar/avatar.h"
#include "avatar_support.h"
#include "core/assets.h"
#include "avatar/avatar_rig.h"
#include "avatar/avatar_state.h"
#include "core/frame_input.h"
#include "core/scene_state.h"
#include "core/sys_settings.h"
#include "slot/slot_state.h"
#include "kit/kit.h"
#include "kit/kit_run.h"
#include "support/screen_pixels.h"
#include "shell/game_reset.h"
#include "slot/avatar_cues.h"

namespace {

constexpr int screen_w = 1920;
constexpr int screen_h = 1080;
constexpr double check_x = 960;
constexpr double check_ground = 700;
// How far from the neck any part can reach at scale 1: hat, arm and gun.
constexpr double puppet_reach = 240;
constexpr uint32_t magenta = 0xFF00FF;
constexpr double stage_ground = 436;
constexpr int sheet_columns = 8;
constexpr int sheet_row_h = 270;

// Signals given to the avatar before frame `frame` of a scenario.
using Signals = std::function<void(int frame)>;

struct PoseScenario {
    const char* name;
    double start_x;
    int frames;
    Signals signals;
};

void set_signal(int frame, int at, int& field, int value) {
    if (frame == at) field = value;
}

const std::vector<PoseScenario>& pose_scenarios() {
    static const std::vector<PoseScenario> list = {
        {"standing", 300, 80, [](int) {}},
        {"strolling", 300, 24, [](int f) { set_signal(f, 0, avatar::state.avatar_state, avatar::action::stroll); }},
        {"cheering", 300, 32, [](int f) { set_signal(f, 0, avatar::state.correct_cheer, 1); }},
        {"shot", 400, 34,
         [](int f) {
             core::set_scene(1);
             set_signal(f, 0, slot::state.assist, 1);
             set_signal(f, 4, avatar::state.hit_moment, 1);
         }},
        {"jump shot", 200, 34,
         [](int f) {
             core::set_scene(2);
             slot::state.slide4_allowed = 1;
             set_signal(f, 0, slot::state.assist, 1);
             set_signal(f, 4, avatar::state.hit_moment, 1);
         }},
        {"somersault shot", 200, 34,
         [](int f) {
             core::set_scene(3);
             slot::state.score = 1;
             set_signal(f, 0, slot::state.assist, 1);
             set_signal(f, 4, avatar::state.hit_moment, 1);
         }},
        {"knocked back", 300, 22,
         [](int f) {
             core::set_shot_x(960);
             slot::state.miss_shake_counter = f == 0 ? 1 : 0;
         }},
        {"singing", 300, 48,
         [](int f) {
             set_signal(f, 0, avatar::state.sing_timer, 1);
             set_signal(f, 14, avatar::state.sing_timer, 1);
         }},
        {"tip card", 160, 64,
         [](int f) {
             avatar::state.menu_walk_request = f < 44 ? 1 : 0;
             avatar::state.tip_one_shot = 1;
         }},
    };
    return list;
}

struct PetScenario {
    const char* name;
    double pet_x;
    Signals signals;
};

const std::vector<PetScenario>& pet_scenarios() {
    static const std::vector<PetScenario> list = {
        {"idle or follow", 150, [](int) {}},
        {"sitting", 265, [](int) {}},
        {"scattering", 265, [](int f) { slot::state.miss_shake_counter = f == 0 ? 1 : 0; }},
        {"spinning", 265, [](int f) { set_signal(f, 0, avatar::state.pet_cheer_request, 2); }},
    };
    return list;
}
constexpr int pet_frames = 26;

struct Costumes {
    const char* name;
    int worn[avatar::kind_count];  // -1: the last variant of the strip
};
constexpr Costumes costume_sets[] = {
    {"plain", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    {"mixed", {2, 5, 7, 12, 4, 8, 8, 4, 6, 3, 2}},
    {"last", {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
};

void PrintTo(const Costumes& c, std::ostream* os) { *os << c.name; }

class PuppetPictures : public ::testing::TestWithParam<Costumes> {
protected:
    void SetUp() override {
        link_generated_art(folder, 1);
        kit::RunOptions o;
        o.headless = true;
        o.seeded = true;
        o.seed = 5;
        kit::configure(o);
        shell::reset_game();
        SetGraphMode(screen_w, screen_h, 32, 60);
        ASSERT_EQ(DxLib_Init(), 0);
        SetDrawMode(DX_DRAWMODE_BILINEAR);  // drawn as the game draws
        SetUsePremulAlphaConvertLoad(TRUE);
        SetDrawBlendMode(DX_BLENDMODE_PMA_ALPHA, 255);
        load_pictures();
        ScreenFlip();  // the pictures are decoded and uploaded by the next flip
        const Costumes& c = GetParam();
        for (int kind = 0; kind < avatar::kind_count; ++kind)
            worn[kind] = c.worn[kind] < 0 ? core::assets.part_count[kind] - 1 : c.worn[kind];
    }

    // A fresh stage avatar in the costume set, at rest on the ground.
    void fresh_avatar(double x, int facing) {
        slot::reset();
        core::set_scene(5);
        avatar::reset();
        avatar::State& a = avatar::state;
        for (int kind = 0; kind < avatar::kind_count; ++kind) a.worn[kind] = worn[kind];
        a.ground_y = stage_ground;
        a.avatar_x = x;
        a.avatar_pose.facing = facing;
        a.idle_timer = -1000000;  // no new idle or stroll is chosen
    }

    // The avatar as posed now, drawn alone over a plain screen: one piece.
    void expect_one_piece(const std::string& what) {
        avatar::AvatarPose& p = avatar::state.avatar_pose;
        const avatar::AvatarPose posed = p;
        p.origin_x = check_x;
        p.origin_y = check_ground + posed.origin_y - stage_ground;
        // Every part lies within reach of the neck, however the body turns.
        const int reach = static_cast<int>(puppet_reach * p.scale);
        const int x0 = static_cast<int>(p.origin_x) - reach;
        const int y0 = static_cast<int>(p.origin_y) - reach;
        DrawBox(x0, y0, x0 + 2 * reach, y0 + 2 * reach, magenta, TRUE);
        compute_avatar_joints();
        draw_avatar_body();
        const int pieces = count_pieces(read_back(x0, y0, 2 * reach, 2 * reach), magenta);
        EXPECT_EQ(pieces, 1) << what;
        if (pieces != 1 && !shot_folder().empty()) save_back_screen(shot_folder() + "/broken " + what + ".png");
        p = posed;
    }

    void expect_pet_in_one_piece(const std::string& what) {
        DrawBox(760, 500, 1160, 800, magenta, TRUE);
        core::settings.backdrop_on = 1;  // no shadow
        draw_pet(0, avatar::state.pet_pose.facing, check_x, check_ground);
        core::settings.backdrop_on = 0;
        const int pieces = count_pieces(read_back(760, 500, 400, 300), magenta);
        EXPECT_EQ(pieces, 1) << what;
    }

    // Sampled frames of a row of a contact sheet.
    struct Sample {
        int row;
        int column;
        avatar::AvatarPose pose;
    };

    void draw_sheet(const std::vector<Sample>& samples, const std::string& name) {
        if (shot_folder().empty()) return;
        ClearDrawScreen();
        DrawBox(0, 0, screen_w, screen_h, GetColor(70, 90, 120), TRUE);
        for (const Sample& s : samples) {
            avatar::AvatarPose& p = avatar::state.avatar_pose;
            p = s.pose;
            p.origin_x = 120 + 240 * s.column;
            p.origin_y = 140 + sheet_row_h * s.row + (s.pose.origin_y - stage_ground) * 0.35;
            draw_avatar();
        }
        save_back_screen(shot_folder() + "/" + name + ".png");
    }

    int worn[avatar::kind_count] = {};
    RunFolder folder;
};

TEST_P(PuppetPictures, TheAvatarHoldsTogetherInEveryPose) {
    const std::vector<PoseScenario>& scenarios = pose_scenarios();
    for (int facing : {1, -1}) {
        std::vector<Sample> samples;
        int sheet = 0;
        for (size_t n = 0; n < scenarios.size(); ++n) {
            const PoseScenario& s = scenarios[n];
            fresh_avatar(s.start_x, facing);
            const int row = static_cast<int>(n % 4);
            for (int f = 0; f < s.frames; ++f) {
                s.signals(f);
                if (avatar::update_avatar(slot::avatar_cues())) slot::spend_assist();
                const std::string what = std::string(GetParam().name) + " " + s.name + (facing < 0 ? " left" : "") +
                                         " frame " + std::to_string(f);
                expect_one_piece(what);
                const int every = s.frames / sheet_columns > 0 ? s.frames / sheet_columns : 1;
                if (f % every == 0 && f / every < sheet_columns)
                    samples.push_back({row, f / every, avatar::state.avatar_pose});
            }
            if (n % 4 == 3 || n + 1 == scenarios.size()) {
                draw_sheet(samples, std::string(GetParam().name) + (facing < 0 ? " left " : " right ") +
                                        std::to_string(++sheet));
                samples.clear();
            }
        }
    }
}

TEST_P(PuppetPictures, ThePetHoldsTogetherInEveryMove) {
    for (const PetScenario& s : pet_scenarios()) {
        fresh_avatar(300, 1);
        avatar::State& a = avatar::state;
        a.pet_visible = 1;
        a.pet_pose.x = s.pet_x;
        a.pet_pose.y = 522;
        for (int f = 0; f < pet_frames; ++f) {
            s.signals(f);
            avatar::update_pet(slot::avatar_cues());
            expect_pet_in_one_piece(std::string(GetParam().name) + " " + s.name + " frame " + std::to_string(f));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CostumeSets, PuppetPictures, ::testing::ValuesIn(costume_sets),
                         [](const ::testing::TestParamInfo<Costumes>& info) { return std::string(info.param.name); });

}  // namespace
