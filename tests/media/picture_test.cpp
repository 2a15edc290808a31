// The background picture: chosen when a game starts, slid in over the old one,
// grown to the full stage while the interface is hidden, and the banner for
// a picture that cannot be loaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/background_load.h"
#include "quiz/quiz_state.h"
#include "core/codes.h"
#include "core/screen.h"
#include "core/scene_state.h"
#include "media/media_library.h"
#include "media/player.h"
#include "media_test_support.h"
#include "core/stage_cover.h"

namespace {

class Picture : public MediaTest {
protected:
    // Every test gets the chime and the banner picture; several tests look for both in the trace.
    void SetUp() override {
        folder.write_wav("system/cca.wav");
        folder.write_picture("system/unsupported.png", 960, 60);
    }
    // The hub with pictures and no tracks.
    void start_in_hub() {
        start_playing();
        reach_hub();
    }
    // Trace labels of the two stage-sized picture screens.
    std::vector<std::string> picture_screens() const {
        // Stage-sized screens are made as 960 x screen_h with a third argument of 1, and the label
        // at the end of the line is what the draws refer to. picture_draws needs two such screens,
        // because at(0) and at(1) throw if there are fewer.
        std::vector<std::string> labels;
        const std::string size = "960\t" + std::to_string(core::screen.screen_h) + "\t1";
        for (const std::string& line : trace_matching("MakeScreen", {size})) labels.push_back(fields_of(line).back());
        return labels;
    }
    // Per frame from `from` on: the y of each draw of a picture screen, in draw order.
    std::vector<std::vector<int>> picture_draws(int from, int frames) const {
        const std::vector<std::string> screens = picture_screens();
        std::vector<std::vector<int>> out(frames);
        for (const std::string& line : trace_matching("DrawRotaGraph2", {}, from)) {
            const std::vector<std::string> f = fields_of(line);
            // k is the frame counted from `from`. Field 3 is the y and field 8 the screen drawn;
            // draws on frames at or past `frames` are dropped.
            const int k = std::stoi(f[0]) - from;
            if (k < frames && (f[8] == screens.at(0) || f[8] == screens.at(1))) out[k].push_back(std::stoi(f[3]));
        }
        return out;
    }
    static int count_on_frame(std::string_view name, std::string_view fields, int on) {
        int n = 0;
        // trace_matching starts at `on` but keeps later frames as well, so each line's own frame
        // is compared with `on`.
        for (const std::string& line : trace_matching(name, {fields}, on)) n += std::stoi(fields_of(line)[0]) == on;
        return n;
    }
    static std::vector<std::string> scales_of(int from) {
        std::vector<std::string> out;
        // Draws centred on (480, 270) with the same pivot are the stage picture, and field 6 is
        // its scale as printed.
        for (const std::string& line : trace_matching("DrawRotaGraph2", {"480\t270\t480\t270"}, from))
            out.push_back(fields_of(line)[6]);
        return out;
    }
};

// The hub alone loads no picture; one is chosen only when update_picture is called for a game
// start.
TEST_F(Picture, NoPictureBeforeTheFirstGame) {
    folder.write_picture("img/a.png", 64, 48);
    start_in_hub();
    ASSERT_TRUE(run_frames(30));
    EXPECT_EQ(media::state.picture_shown, 0);
    EXPECT_TRUE(loaded_pictures().empty());
}

TEST_F(Picture, AGameStartBringsANewPictureAndARequestDuringALoadIsDropped) {
    folder.write_picture("img/a.png", 64, 48);
    folder.write_picture("img/b.png", 64, 48);
    start_in_hub();
    // The second call arrives while the first load is still running and is dropped, so after two
    // frames exactly one picture has been loaded and shown.
    media::update_picture(1);
    media::update_picture(1);
    ASSERT_TRUE(run_frames(2));
    EXPECT_EQ(loaded_pictures().size(), 1u);
    EXPECT_EQ(media::state.picture_shown, 1);
    EXPECT_EQ(core::background_load.media_loading, 0);
}

// A 1920 x 540 picture fits the 960-wide screen at 960 / 1920 = 0.5. It is drawn with its own
// centre (960, 270) as pivot, placed at the screen centre (480, 270).
TEST_F(Picture, ThePictureIsFittedIntoItsScreen) {
    folder.write_picture("img/wide.png", 1920, 540);
    start_in_hub();
    const int from = frame() + 1;
    media::update_picture(1);
    ASSERT_TRUE(run_frames(2));
    const std::vector<std::string> draws = trace_matching("DrawRotaGraph2", {"480\t270\t960\t270\t0.5\t0"}, from - 1);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(fields_of(draws[0])[8], "img/wide.png#0");
}

// The new picture slides down from above and settles with a small bounce;
// the old one rises a little and drops away.
TEST_F(Picture, SlideInFollowsItsTable) {
    folder.write_picture("img/a.png", 64, 48);
    folder.write_picture("img/b.png", 64, 48);
    start(1920, 1200);  // a 600-pixel screen: y_offset 30
    media::state.player_started = 1;
    reach_hub();
    media::update_picture(1);
    // The first call shows a picture with nothing to replace, and only the second starts a slide,
    // so the trace is read from the frame where transition becomes 1.
    ASSERT_TRUE(run_frames_until([] { return media::state.picture_load_state == 0; }, 60));
    media::update_picture(1);
    ASSERT_TRUE(run_frames_until([] { return media::state.transition == 1; }, 10));
    const int from = frame();
    ASSERT_TRUE(run_frames(26));
    const int yo = 30;
    // Each frame draws the old picture first, at y_offset + 2 * d + 272, and the new one at
    // y_offset + 2 * u - 272; at t = 1 these are 302 and -242. From t = 25 on, only the new
    // picture is drawn. The u table overshoots to 285 and bounces back to 272, while the d table
    // lifts the old picture by up to 5 and then drops it in doubling steps.
    const int u[25] = {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 280, 285, 280, 275, 270, 269, 270, 271, 272,
                       272, 272, 272, 272, 272, 272};
    const int d[25] = {0, 0, 0, 0, 0, 0, 0, 0, 0, -3, -5, -3, -1, 1, 2, 4, 8, 16, 32, 64, 114, 164, 214, 264, 314};
    const std::vector<std::vector<int>> draws = picture_draws(from, 27);
    for (int t = 1; t <= 25; ++t) {
        const std::vector<int> expected =
            t < 25 ? std::vector<int>{yo + 2 * d[t - 1] + 272, yo + 2 * u[t - 1] - 272} : std::vector<int>{yo + 2 * u[t - 1] - 272};
        EXPECT_EQ(draws[t - 1], expected) << "t " << t;
    }
    EXPECT_EQ(draws[25], std::vector<int>{300}) << "settled at the middle of the screen";
    EXPECT_EQ(media::state.picture_load_state, 0);
    // The chime plays once per slide.
    EXPECT_EQ(count_trace("PlaySoundMem", {"system/cca.wav"}, from), 1);
}

TEST_F(Picture, HidingTheInterfaceGrowsThePictureToTheStage) {
    folder.write_picture("img/a.png", 64, 48);
    start_in_hub();
    media::update_picture(1);
    ASSERT_TRUE(run_frames_until([] { return media::state.picture_load_state == 0 && media::state.picture_shown; }, 60));
    // The press at (930, 230) switches the menu screen to view_toggle.
    script_from_next_frame("0 move 930 230\n0 press\n2 release\n");
    ASSERT_TRUE(run_frames(1));
    ASSERT_EQ(core::scene_state.menu_screen, menu::view_toggle);
    const int from = frame() + 2;  // the toggle hides the interface in the frame after the press
    ASSERT_TRUE(run_frames(12));
    // The zoom starts at 0.77, dips to 0.75, climbs by 0.05 a frame to 1, overshoots to 1.02 and
    // settles at 1.
    EXPECT_EQ(scales_of(from), (std::vector<std::string>{"0.77", "0.75", "0.8", "0.85", "0.9", "0.95", "1", "1.02",
                                                         "1.01", "1", "1"}));
    const struct {
        int z;
        const char* colour;
    } frames_drawn[] = {{2, "27,27,27"}, {3, "18,18,18"}, {4, "9,9,9"}, {7, "1,1,1"}, {10, "1,1,1"}};
    for (const auto& f : frames_drawn) {
        const int g = 10 - f.z;
        const std::string box = std::to_string(2 * g) + "\t" + std::to_string(2 * g) + "\t" +
                                std::to_string(940 + 2 * f.z) + "\t" + std::to_string(524 + 2 * f.z) + "\t" + f.colour;
        EXPECT_EQ(count_on_frame("DrawBox", box, from + f.z - 1), 1) << "z " << f.z;
    }
    EXPECT_EQ(count_trace("PlaySoundMem", {"system/cca.wav"}, from), 1) << "the chime as it starts to grow";
    EXPECT_EQ(core::stage_cover.ui_hidden, 1);
}

// The video view, fed directly: its fit scale times the zoom, over a black
// stage while growing.
TEST_F(Picture, AGrowingVideoFillsABlackStage) {
    start();
    media::State& m = media::state;
    m.movie_playing = 1;
    // Each growing draw multiplies the fit of 0.5 by the picture's zoom steps: 0.77, 0.75 and 0.8
    // give 0.385, 0.375 and 0.4. The steady draw gives 0.5 * 0.75 = 0.375, and the black box comes
    // only with the three growing calls.
    m.movie_scale = 0.5;
    m.movie_half_w = 960;
    m.movie_half_h = 540;
    const std::string video = "480\t272\t960\t540";
    for (int k = 0; k < 3; ++k) media::draw_movie_view(1);
    media::draw_movie_view(0);
    std::vector<std::string> scales;
    for (const std::string& line : trace_matching("DrawRotaGraph2", {video})) scales.push_back(fields_of(line)[6]);
    EXPECT_EQ(scales, (std::vector<std::string>{"0.385", "0.375", "0.4", "0.375"}));
    EXPECT_EQ(count_trace("DrawBox", {"0\t0\t960\t540\t1,1,1"}), 3);
    m.movie_playing = 0;
    // With movie_playing cleared nothing is drawn, so the count stays at four.
    media::draw_movie_view(1);
    EXPECT_EQ(count_trace("DrawRotaGraph2", {video}), 4) << "nothing without a video";
}

TEST_F(Picture, NoPictureWhileAVideoPlays) {
    folder.write_picture("img/a.png", 64, 48);
    start_in_hub();
    // A playing video blocks both choosing a new picture and drawing the picture view.
    media::state.movie_playing = 1;
    const int from = frame() + 1;
    media::update_picture(1);
    media::draw_picture_view();
    EXPECT_TRUE(loaded_pictures(from - 1).empty());
    EXPECT_EQ(media::state.picture_shown, 0);
    EXPECT_TRUE(picture_screens().empty() || scales_of(from - 1).empty());
}

// A picture that cannot be loaded keeps the previous one and names itself in
// the banner, which rises, stays and falls again.
TEST_F(Picture, AFailedPictureKeepsThePreviousOneAndShowsTheBanner) {
    folder.write_picture("img/a_good.png", 64, 48);
    write_junk("img/b_bad.png");
    start_in_hub();
    // Mode 1 is in order at file 1, so the first call loads a_good.png and the second loads the
    // unreadable b_bad.png.
    media::state.libraries[media::picture_kind].play_modes[0] = 1;
    media::update_picture(1);
    ASSERT_TRUE(run_frames_until([] { return media::state.picture_load_state == 0 && media::state.picture_shown; }, 60));
    const int slot = media::state.current_slot;
    const int from = frame() + 1;
    media::update_picture(1);
    // 352 frames cover the whole banner cycle, after which the failed id and banner_frames are
    // back to their idle values.
    ASSERT_TRUE(run_frames(352));
    EXPECT_EQ(loaded_pictures(from - 1), (std::vector<std::string>{"img/b_bad.png"}));
    EXPECT_EQ(media::state.current_slot, slot);
    EXPECT_EQ(media::state.picture_shown, 1);
    std::vector<int> bar_y;
    int first = -1;
    for (const std::string& line : trace_matching("DrawGraph", {"system/unsupported.png#0"}, from)) {
        const std::vector<std::string> f = fields_of(line);
        if (first < 0) first = std::stoi(f[0]);
        bar_y.push_back(std::stoi(f[3]));
    }
    ASSERT_EQ(bar_y.size(), 298u) << "shown on frames 2 to 299 of 350";
    // From the stage bottom at 544, the bar rises 12 pixels a frame to 60 above it, stays at 484,
    // and at the end falls 12 a frame again: 496 first, then up to 532.
    const int expected_up[] = {12, 24, 36, 48, 60, 60};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(bar_y[k], 544 - expected_up[k]) << "frame " << k + 2;
    EXPECT_EQ(bar_y[293], 484);
    EXPECT_EQ(bar_y[294], 496);
    EXPECT_EQ(bar_y[297], 532);
    // The file name is drawn beside the bar from the fourth frame after the bar first appears.
    EXPECT_EQ(count_trace("DrawFormatStringToHandle", {"175\t503"}, first + 4), 290) << "the name beside the bar";
    const std::vector<std::string> names = trace_matching("DrawFormatStringToHandle", {"175\t503"}, first);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(fields_of(names[0]).back(), "img/b_bad.png");
    EXPECT_EQ(media::state.failed_picture_id, -1);
    EXPECT_EQ(media::state.banner_frames, 0);
}

TEST_F(Picture, TheBannerRisesFromTheBottomOfATallerStage) {
    write_junk("img/bad.png");
    start(1920, 1440);  // a 720-pixel screen: y_offset 90
    media::state.player_started = 1;
    reach_hub();
    const int from = frame() + 1;
    media::update_picture(1);
    ASSERT_TRUE(run_frames(8));
    const std::vector<std::string> bars = trace_matching("DrawGraph", {"system/unsupported.png#0"}, from);
    ASSERT_GE(bars.size(), 5u);
    // The bar is placed from y_offset: 90 + 544 - 12 = 622 on its first frame, and 90 + 544 - 60 =
    // 574 once fully risen.
    EXPECT_EQ(fields_of(bars[0])[3], "622") << "first risen 12 pixels above the stage bottom";
    EXPECT_EQ(fields_of(bars[4])[3], "574") << "fully risen: 60 pixels";
}

}  // namespace
