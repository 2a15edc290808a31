// Movies and streamed sounds on a kit that is not headless: the player runs
// on its own clock (into mpv's null output here, the machine having no sound
// device), its frames reach the texture, its end is reported, and ending
// the kit shuts every player down.
#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "kit_media/media_test_support.h"

namespace {

using media_test::MediaTest;

const media_test::Kind& mp3 = media_test::sound_kinds[0];
const media_test::Kind& mpg = media_test::video_kinds[5];

// Real time allowed for a 1.5 s clip to play through.
constexpr Uint64 play_bound_ms = 8000;

class LivePlay : public MediaTest {
protected:
    void start_live() {
        kit::RunOptions options;
        options.headless = false;
        kit::configure(options);
        SetGraphMode(media_test::clip_w, media_test::clip_h, 32, 60);
        ASSERT_EQ(DxLib_Init(), 0);
    }

    // Runs frames until `done` or the bound; false when the bound ran out.
    template <typename Done>
    static bool frames_until(Done done) {
        Uint64 end = SDL_GetTicks64() + play_bound_ms;
        while (!done()) {
            if (SDL_GetTicks64() > end) return false;
            ProcessMessage();
            ScreenFlip();
            SDL_Delay(5);
        }
        return true;
    }

    static int thread_count() {
        int n = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++n;
        return n;
    }

    // A joined thread's entry leaves /proc/self/task a moment after the join
    // returns (the kernel reaps it on its own), so a loaded machine can still
    // list it; a thread that really lives on stays past the wait.
    static int thread_count_settled(int expected) {
        int n = thread_count();
        for (int tries = 0; n > expected && tries < 400; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            n = thread_count();
        }
        return n;
    }
};

TEST_F(LivePlay, StreamedTrackPlaysToItsEndAndAgain) {
    std::string file = make_sound(mp3);
    start_live();
    SetCreateSoundDataType(DX_SOUNDDATATYPE_MEMPRESS);
    int h = LoadSoundMem(u16(file).c_str(), 3, -1);
    ASSERT_GE(h, 0);
    ChangeVolumeSoundMem(180, h);
    PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE);
    EXPECT_EQ(CheckSoundMem(h), 1) << "playing from the call on";
    EXPECT_TRUE(frames_until([&] { return GetSoundCurrentTime(h) >= 500; }));
    EXPECT_EQ(CheckSoundMem(h), 1);
    EXPECT_TRUE(frames_until([&] { return CheckSoundMem(h) == 0; })) << "its end is reported";
    EXPECT_EQ(GetSoundCurrentTime(h), 0);

    PlaySoundMem(h, DX_PLAYTYPE_BACK, FALSE);
    EXPECT_EQ(CheckSoundMem(h), 1) << "from the top again";
    EXPECT_TRUE(frames_until([&] { return GetSoundCurrentTime(h) >= 200; }));
    StopSoundMem(h);
    int stopped_at = GetSoundCurrentTime(h);
    SDL_Delay(200);
    EXPECT_EQ(GetSoundCurrentTime(h), stopped_at);
}

TEST_F(LivePlay, MovieFramesReachThePictureUntilItsEnd) {
    std::string file = make_video(mpg);
    // A stream cut short: it plays what it holds, then ends.
    std::string cut = cut_file(file, "cut.mpg", std::filesystem::file_size(file) / 2);
    start_live();
    for (const std::string& movie : {file, cut}) {
        int h = load_async(LoadGraph, movie);
        ASSERT_TRUE(frames_until([&] { return CheckHandleASyncLoad(h) != 1; }));
        ASSERT_EQ(CheckHandleASyncLoad(h), 0) << movie;
        SetMovieVolumeToGraph(8976, h);
        PlayMovieToGraph(h, DX_PLAYTYPE_BACK, FALSE);
        EXPECT_EQ(GetMovieStateToGraph(h), 1);
        std::vector<std::vector<uint32_t>> pictures;
        EXPECT_TRUE(frames_until([&] {
            ClearDrawScreen();
            DrawGraph(0, 0, h, FALSE);
            std::vector<uint32_t> shown = screen_pixels();
            if (pictures.empty() || pictures.back() != shown) pictures.push_back(shown);
            return GetMovieStateToGraph(h) == 0;
        })) << movie;
        EXPECT_GT(pictures.size(), 5u) << movie << ": the picture moved on";
        EXPECT_GT(TellMovieToGraph(h), 300) << movie;
        DeleteGraph(h);
    }
}

TEST_F(LivePlay, EndingTheKitShutsEveryPlayerDown) {
    std::string video = make_video(mpg);
    std::string sound = make_sound(mp3);
    start_live();
    DxLib_End();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // let the first ending's threads be reaped
    const int before = thread_count();
    for (int round = 0; round < 3; ++round) {
        start_live();
        SetCreateSoundDataType(DX_SOUNDDATATYPE_MEMPRESS);
        int movie = LoadGraph(u16(video).c_str());
        int track = LoadSoundMem(u16(sound).c_str(), 3, -1);
        PlayMovieToGraph(movie, DX_PLAYTYPE_LOOP, FALSE);
        PlaySoundMem(track, DX_PLAYTYPE_LOOP, TRUE);
        SetUseASyncLoadFlag(TRUE);
        LoadGraph(u16(video).c_str());  // still opening when the kit ends
        SetUseASyncLoadFlag(FALSE);
        ScreenFlip();
        EXPECT_GT(thread_count(), before) << "players run";
        DxLib_End();
        EXPECT_EQ(thread_count_settled(before), before) << "round " << round;
    }
}

}  // namespace
