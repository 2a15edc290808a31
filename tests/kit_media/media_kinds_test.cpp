// Every kind of file the learner's media folders hold opens: videos as movie
// pictures of their own size that play on the headless clock, sounds as
// streamed tracks of their own length.
#include <SDL_mixer.h>

#include "kit_media/media_test_support.h"

namespace {

using media_test::clip_h;
using media_test::clip_ms;
using media_test::clip_w;
using media_test::Kind;
using media_test::MediaTest;

// Gives each instantiation the kind's name as its suffix, for example
// Videos/VideoKind.LoadsAtItsSizeAndPlaysFrameByFrame/mp4; every extension in the tables is
// letters and digits, which googletest accepts as a name.
std::string kind_name(const ::testing::TestParamInfo<Kind>& info) { return info.param.name; }

class VideoKind : public MediaTest, public ::testing::WithParamInterface<Kind> {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        // The video checks read the screen back, so this kit draws; the sound suite below starts
        // with not_drawing instead.
        start_drawing();
    }
};

TEST_P(VideoKind, LoadsAtItsSizeAndPlaysFrameByFrame) {
    // load_async returns after one flip, and a headless flip waits for the worker, so the load
    // result is already final here.
    int h = load_async(LoadGraph, make_video(GetParam()));
    ASSERT_EQ(CheckHandleASyncLoad(h), 0);
    int w = 0, ht = 0;
    EXPECT_EQ(GetGraphSize(h, &w, &ht), 0);
    EXPECT_EQ(w, clip_w);
    EXPECT_EQ(ht, clip_h);
    EXPECT_EQ(GetMovieStateToGraph(h), 0) << "loaded, not yet playing";

    EXPECT_EQ(PlayMovieToGraph(h, DX_PLAYTYPE_BACK, FALSE), 0);
    EXPECT_EQ(SetMovieVolumeToGraph(8976, h), 0);
    EXPECT_EQ(GetMovieStateToGraph(h), 1);
    DrawGraph(0, 0, h, FALSE);
    std::vector<uint32_t> first = screen_pixels();
    flips(30);
    EXPECT_EQ(TellMovieToGraph(h), 500) << "30 frames of the game are half a second";
    DrawGraph(0, 0, h, FALSE);
    EXPECT_NE(screen_pixels(), first) << "the picture moved on";

    // 30 + 75 flips are 105 frames, 1750 ms on the headless clock: past the 1500 ms clip, so it
    // must be over.
    flips(75);
    EXPECT_EQ(GetMovieStateToGraph(h), 0) << "over after its 1.5 s";
    EXPECT_NEAR(TellMovieToGraph(h), clip_ms, 100) << "at its end (a container may add a little)";
}

INSTANTIATE_TEST_SUITE_P(Videos, VideoKind, ::testing::ValuesIn(media_test::video_kinds), kind_name);

class SoundKind : public MediaTest, public ::testing::WithParamInterface<Kind> {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        start(not_drawing());
    }
};

TEST_P(SoundKind, StreamsForItsLengthAndEnds) {
    std::string file = make_sound(GetParam());
    // The FILE type streams from disk, so the track is not expected on an SDL_mixer channel.
    SetCreateSoundDataType(DX_SOUNDDATATYPE_FILE);
    int h = LoadSoundMem(u16(file).c_str(), 3, -1);
    ASSERT_GE(h, 0);
    EXPECT_NEAR(GetSoundTotalTime(h), clip_ms, 60);
    EXPECT_EQ(CheckSoundMem(h), 0);

    EXPECT_EQ(PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE), 0);
    EXPECT_EQ(ChangeVolumeSoundMem(180, h), 0);
    EXPECT_EQ(CheckSoundMem(h), 1);
    // Mix_Playing(-1) counts every mixer channel that is playing; zero shows the stream plays
    // elsewhere.
    EXPECT_EQ(Mix_Playing(-1), 0) << "not on SDL_mixer's channels";
    WaitTimer(700);
    EXPECT_EQ(GetSoundCurrentTime(h), 700);
    // 700 ms at the tone's 44100 Hz is 30870 samples, whatever the container does.
    EXPECT_EQ(GetSoundCurrentPosition(h), 700 * 44100 / 1000) << "samples at the file's own rate";
    // 700 + 900 = 1600 ms on the clock, past the 1500 ms clip.
    WaitTimer(900);
    EXPECT_EQ(CheckSoundMem(h), 0);
    EXPECT_EQ(GetSoundCurrentTime(h), 0) << "played to its end: from the top next time";
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundKind, ::testing::ValuesIn(media_test::sound_kinds), kind_name);

// The type the game loads its music and question sounds with: compressed
// files stream, WAV files stay in memory on SDL_mixer (they hold plain
// samples, and question sounds start at once).
TEST_F(MediaTest, CompressedTypeStreamsAllButWavFiles) {
    start(not_drawing());
    std::string mp3 = make_sound(media_test::sound_kinds[0]);
    // Index 5 is the wav kind; index 0 above is mp3.
    std::string wav = make_sound(media_test::sound_kinds[5]);
    SetCreateSoundDataType(DX_SOUNDDATATYPE_MEMPRESS);
    int streamed = LoadSoundMem(u16(mp3).c_str(), 3, -1);
    int in_memory = LoadSoundMem(u16(wav).c_str(), 3, -1);
    ASSERT_GE(streamed, 0);
    ASSERT_GE(in_memory, 0);
    PlaySoundMem(streamed, DX_PLAYTYPE_BACK, TRUE);
    EXPECT_EQ(Mix_Playing(-1), 0);
    PlaySoundMem(in_memory, DX_PLAYTYPE_BACK, TRUE);
    // The count goes from 0 to 1: only the WAV took a mixer channel.
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(CheckSoundMem(streamed), 1);
    EXPECT_EQ(CheckSoundMem(in_memory), 1);
}

}  // namespace
