// Movies and streamed sounds on the headless kit: the movie calls on the
// virtual clock, the same pictures on every run, and files that cannot play.
#include <set>

#include "kit_media/media_test_support.h"

namespace {

using media_test::clip_ms;
using media_test::MediaTest;

// The mp4 kind uses H.264 with AAC; its index sits at the end of the file, which the half-file
// case below relies on.
const media_test::Kind& mp4 = media_test::video_kinds[0];
const media_test::Kind& mp3 = media_test::sound_kinds[0];

// Fits LoadSoundMem to the one-argument loader that load_async and BrokenFile::load take, with 3
// play buffers and -1 for the last argument.
int load_sound(const char16_t* path) { return LoadSoundMem(path, 3, -1); }

TEST_F(MediaTest, MovieCallsFollowTheClock) {
    kit::RunOptions options = not_drawing();
    // Keeps the trace in memory so kit::trace_lines can be searched at the end.
    options.trace_in_memory = true;
    start(options);
    int h = LoadGraph(u16(make_video(mp4)).c_str());
    ASSERT_GE(h, 0);
    int w = 0, ht = 0;
    EXPECT_EQ(GetGraphSize(h, &w, &ht), 0) << "loaded at once: its size is known";
    EXPECT_EQ(TellMovieToGraph(h), 0);

    PlayMovieToGraph(h, DX_PLAYTYPE_BACK, FALSE);
    // 12 flips at 60 a second are 200 ms, the position the pause must hold.
    flips(12);
    EXPECT_EQ(PauseMovieToGraph(h, FALSE), 0);
    EXPECT_EQ(GetMovieStateToGraph(h), 0);
    flips(12);
    EXPECT_EQ(TellMovieToGraph(h), 200) << "paused: the position holds";

    EXPECT_EQ(SeekMovieToGraph(h, 1000), 0);
    EXPECT_EQ(TellMovieToGraph(h), 1000);
    EXPECT_EQ(GetMovieStateToGraph(h), 0) << "a paused movie stays paused when moved";
    PlayMovieToGraph(h, DX_PLAYTYPE_BACK, FALSE);
    // 6 flips are 100 ms: 1000 becomes 1100.
    flips(6);
    EXPECT_EQ(TellMovieToGraph(h), 1100) << "plays on from where it was moved to";
    SeekMovieToGraph(h, 300);
    EXPECT_EQ(GetMovieStateToGraph(h), 1) << "a playing movie plays on when moved";
    EXPECT_EQ(TellMovieToGraph(h), 300);

    SeekMovieToGraph(h, clip_ms + 30000);
    EXPECT_EQ(GetMovieStateToGraph(h), 0) << "moved past its end: over";
    // The length is measured rather than taken as clip_ms, since a container may add a few
    // milliseconds.
    int length = TellMovieToGraph(h);
    EXPECT_NEAR(length, clip_ms, 50) << "at its end";
    PlayMovieToGraph(h, DX_PLAYTYPE_BACK, FALSE);
    EXPECT_EQ(GetMovieStateToGraph(h), 0) << "at its end a play ends at once";

    SeekMovieToGraph(h, 1200);
    PlayMovieToGraph(h, DX_PLAYTYPE_LOOP, FALSE);
    flips(30);
    EXPECT_EQ(GetMovieStateToGraph(h), 1) << "looping";
    // From 1200, 30 flips play 500 ms, which passes the end and wraps: with a length of 1500 the
    // position is 1700 - 1500 = 200.
    EXPECT_NEAR(TellMovieToGraph(h), 1200 + 500 - length, 1) << "round again from the start";

    // The trace names the movie by this label; only the seek to 1000 matches, since the other
    // seeks carry other positions.
    const std::string file = kit::graph_label(h);
    int lines = 0;
    for (const std::string& line : kit::trace_lines())
        lines += line.find("\tSeekMovieToGraph\t" + file + "\t1000") != std::string::npos;
    EXPECT_EQ(lines, 1) << "every call is traced";
}

TEST_F(MediaTest, CallsOnOtherPicturesDoNothing) {
    start(not_drawing());
    // MakeScreen gives a drawable picture, not a movie: movie calls return -1 on it, yet its state
    // reads 0 while a bad handle reads -1.
    int canvas = MakeScreen(8, 8, TRUE);
    EXPECT_EQ(PlayMovieToGraph(canvas, DX_PLAYTYPE_BACK, FALSE), -1);
    EXPECT_EQ(TellMovieToGraph(canvas), -1);
    EXPECT_EQ(SetMovieVolumeToGraph(10000, canvas), -1);
    EXPECT_EQ(GetMovieStateToGraph(canvas), 0) << "a picture, not playing";
    EXPECT_EQ(GetMovieStateToGraph(-1), -1);

    std::string video = make_video(mp4);
    int cells[2] = {0, 0};
    // Two 32 x 48 cells side by side would cover the 64 x 48 clip exactly; the load is refused and
    // the first cell is set to -1.
    EXPECT_EQ(LoadDivGraph(u16(video).c_str(), 2, 2, 1, 32, 48, cells), -1) << "a movie is not cut into cells";
    EXPECT_EQ(cells[0], -1);

    int h = LoadGraph(u16(video).c_str());
    // After deletion the handle is stale, so even the state call answers -1.
    EXPECT_EQ(DeleteGraph(h), 0);
    EXPECT_EQ(PlayMovieToGraph(h, DX_PLAYTYPE_BACK, FALSE), -1);
    EXPECT_EQ(GetMovieStateToGraph(h), -1) << "deleted";
}

// The frames a headless run shows: drawn from the first frame of play.
std::vector<std::vector<uint32_t>> played_frames(MediaTest& test, const std::string& file, int frames) {
    int h = test.load_async(LoadGraph, file);
    PlayMovieToGraph(h, DX_PLAYTYPE_BACK, FALSE);
    std::vector<std::vector<uint32_t>> shown;
    for (int k = 0; k < frames; ++k) {
        // Clearing first means a frame that is not drawn would show as the cleared screen.
        ClearDrawScreen();
        DrawGraph(0, 0, h, FALSE);
        // Read before the flip, so the pixels are the frame drawn for this game frame.
        shown.push_back(MediaTest::screen_pixels());
        ScreenFlip();
    }
    return shown;
}

TEST_F(MediaTest, MovieFramesAreTheSameOnEveryRun) {
    std::string file = make_video(mp4);
    start_drawing();
    auto first = played_frames(*this, file, 40);
    // Ending and starting again gives the second run a fresh kit and clock, so equal frames show
    // the pictures depend only on the frame count.
    DxLib_End();
    start_drawing();
    auto second = played_frames(*this, file, 40);
    EXPECT_TRUE(first == second) << "the same frames give the same pictures";
    // The set drops repeated pictures, leaving one entry per video frame shown.
    std::set<std::vector<uint32_t>> distinct(first.begin(), first.end());
    // 40 game frames at 60 a second show 20 frames of a 30 a second video.
    EXPECT_EQ(distinct.size(), 20u);
    // 0xFF000000 is opaque black in ARGB, the cleared screen: the first entry proves a picture
    // appears on the very first frame of play.
    EXPECT_NE(first[0], std::vector<uint32_t>(first[0].size(), 0xFF000000u)) << "the first frame shows";
}

// One case of the broken-file suite: name labels the test through PrintTo and the instantiation,
// async picks a background load.
struct BrokenCase {
    const char* name;
    bool async;
};
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenFile : public MediaTest, public ::testing::WithParamInterface<BrokenCase> {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        start(not_drawing());
    }

    // A missing file and bytes that are no media.
    std::vector<std::string> broken(const std::string& extension) {
        std::string noise(4000, '\0');
        // Deterministic bytes, the same on every run, so a failure reproduces.
        for (size_t k = 0; k < noise.size(); ++k) noise[k] = static_cast<char>(k * 7919 % 251);
        // The missing path is never written; only the noise file exists on disk.
        return {path("missing." + extension), write_bytes("noise." + extension, noise)};
    }

    int load(int (*loader)(const char16_t*), const std::string& file) {
        // Loaded at once, the loader's own result is what the test checks.
        if (!GetParam().async) return loader(u16(file).c_str());
        SetUseASyncLoadFlag(TRUE);
        int h = loader(u16(file).c_str());
        SetUseASyncLoadFlag(FALSE);
        // A handle other than -1 means the load was queued; it must still be pending, since the
        // worker only finishes by the flip below.
        if (h != -1) {
            EXPECT_NE(CheckHandleASyncLoad(h), 0) << file << ": not done before the worker is";
        }
        // A headless flip waits for the kit's worker, so after it the load has either succeeded or
        // failed.
        ScreenFlip();
        return h;
    }
};

TEST_P(BrokenFile, MovieFails) {
    std::vector<std::string> files = broken("mp4");
    // An MP4 keeps its index at the end: its front half cannot be opened.
    files.push_back(cut_file(make_video(mp4), "half.mp4", 3000));
    for (const std::string& file : files) {
        int h = load(LoadGraph, file);
        // A missing file is refused at once even in the background; the others get a handle whose
        // load later fails.
        if (!GetParam().async || file.ends_with("missing.mp4")) {
            EXPECT_EQ(h, -1) << file;
            continue;
        }
        EXPECT_EQ(CheckHandleASyncLoad(h), -1) << file;
        // A failed handle answers -1 to size, play and state alike.
        EXPECT_EQ(GetGraphSize(h, nullptr, nullptr), -1);
        EXPECT_EQ(PlayMovieToGraph(h, DX_PLAYTYPE_BACK, FALSE), -1);
        EXPECT_EQ(GetMovieStateToGraph(h), -1);
    }
}

TEST_P(BrokenFile, StreamedSoundFails) {
    // The compressed type makes the mp3 stream.
    SetCreateSoundDataType(DX_SOUNDDATATYPE_MEMPRESS);
    for (const std::string& file : broken("mp3")) {
        int h = load(load_sound, file);
        if (!GetParam().async || file.ends_with("missing.mp3")) {
            EXPECT_EQ(h, -1) << file;
            continue;
        }
        EXPECT_EQ(CheckHandleASyncLoad(h), -1) << file;
        EXPECT_EQ(PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE), -1);
        EXPECT_EQ(CheckSoundMem(h), -1);
        EXPECT_EQ(GetSoundTotalTime(h), -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Loads, BrokenFile, ::testing::Values(BrokenCase{"AtOnce", false}, BrokenCase{"InTheBackground", true}),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

TEST_F(MediaTest, StreamedSoundPositionsAndFrequency) {
    start(not_drawing());
    SetCreateSoundDataType(DX_SOUNDDATATYPE_MEMPRESS);
    int h = load_async(load_sound, make_sound(mp3));
    ASSERT_EQ(CheckHandleASyncLoad(h), 0);
    // Measured once: the frequency and loop checks below are derived from it.
    int total = GetSoundTotalTime(h);

    EXPECT_EQ(SetSoundCurrentTime(1000, h), 0);
    EXPECT_EQ(PlaySoundMem(h, DX_PLAYTYPE_BACK, FALSE), 0);
    WaitTimer(100);
    // Set to 1000 then 100 ms of play: 1100.
    EXPECT_EQ(GetSoundCurrentTime(h), 1100) << "played from the position set";
    EXPECT_EQ(StopSoundMem(h), 0);
    WaitTimer(100);
    EXPECT_EQ(GetSoundCurrentTime(h), 1100) << "stopped: the position holds";
    PlaySoundMem(h, DX_PLAYTYPE_BACK, FALSE);
    PlaySoundMem(h, DX_PLAYTYPE_BACK, FALSE);
    // Two plays without restarting from the top leave 1100, so the second call neither restarts
    // nor moves it.
    EXPECT_EQ(GetSoundCurrentTime(h), 1100) << "continuing a playing sound leaves it as it is";

    EXPECT_EQ(SetSoundCurrentTime(total + 500, h), 0);
    // Setting a position past the end ends the sound, and the next play starts at 0.
    EXPECT_EQ(CheckSoundMem(h), 0) << "moved past its end";
    PlaySoundMem(h, DX_PLAYTYPE_BACK, FALSE);
    EXPECT_EQ(GetSoundCurrentTime(h), 0) << "from the end a play starts from the top";

    EXPECT_EQ(SetFrequencySoundMem(88200, h), 0);
    // 88200 is twice the file's 44100 Hz, so the length halves.
    EXPECT_EQ(GetSoundTotalTime(h), total / 2) << "twice the rate, half the time";
    WaitTimer(200);
    // The clock has moved 200 ms at double speed, 400 ms of the file: 400 * 44100 / 1000 = 17640
    // samples.
    EXPECT_EQ(GetSoundCurrentPosition(h), 400 * 44100 / 1000) << "positions stay in the file's own samples";
    // -1 returns to the file's own rate and the full length.
    EXPECT_EQ(SetFrequencySoundMem(-1, h), 0);
    EXPECT_EQ(GetSoundTotalTime(h), total);

    PlaySoundMem(h, DX_PLAYTYPE_LOOP, TRUE);
    // total + 250 ms of looping: once round, then 250 ms into the next round.
    WaitTimer(total + 250);
    EXPECT_EQ(CheckSoundMem(h), 1);
    EXPECT_NEAR(GetSoundCurrentTime(h), 250, 1) << "round again";
    PlaySoundMem(h, DX_PLAYTYPE_NORMAL, TRUE);
    // The blocking play advances the virtual clock to the end before returning, so the sound is
    // over when it does.
    EXPECT_EQ(CheckSoundMem(h), 0) << "the blocking type returns at its end";
    EXPECT_EQ(DeleteSoundMem(h), 0);
    EXPECT_EQ(CheckSoundMem(h), -1);
}

}  // namespace
