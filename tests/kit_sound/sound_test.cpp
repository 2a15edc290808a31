// Sounds on the headless kit: the play state and positions follow the
// virtual clock (WaitTimer moves it), the mixer runs on the dummy device.
#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "kit/kit_test_support.h"

namespace {

using kit_test::KitTest;

// Each test starts the kit with rasterising off and the trace kept in memory, which lines_with
// searches.
class SoundTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        kit::RunOptions options;
        options.rasterise = false;
        options.trace_in_memory = true;
        start(options);
    }

    // A 16-bit PCM WAV of a quiet tone: `frames` frames at `rate` Hz.
    std::string write_wav(const std::string& name, int rate, int channels, int frames) {
        std::string p = path(name);
        std::ofstream out(p, std::ios::binary);
        // These write each value's bytes in host order, which is WAV's little-endian layout on a
        // little-endian machine; they shadow the kit's u16 inside this method.
        auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        uint32_t data_bytes = static_cast<uint32_t>(frames * channels * 2);
        out.write("RIFF", 4);
        u32(36 + data_bytes);
        out.write("WAVEfmt ", 8);
        // A 16-byte fmt chunk with format 1, plain PCM.
        u32(16);
        u16(1);
        u16(static_cast<uint16_t>(channels));
        u32(static_cast<uint32_t>(rate));
        // Byte rate is rate * channels * 2, e.g. 22050 * 1 * 2 = 44100; the block align after it
        // is channels * 2.
        u32(static_cast<uint32_t>(rate * channels * 2));
        u16(static_cast<uint16_t>(channels * 2));
        u16(16);
        out.write("data", 4);
        u32(data_bytes);
        for (int f = 0; f < frames; ++f)
            for (int c = 0; c < channels; ++c)
                u16(static_cast<uint16_t>(static_cast<int16_t>(3000 * std::sin(f * 0.05))));
        return p;
    }

    // One second at 22050 Hz, mono.
    int load_second(const std::string& name = "tone.wav") {
        // rate_ frames at rate_ Hz are one second; the path is kept for the trace checks.
        wav_path_ = write_wav(name, rate_, 1, rate_);
        return LoadSoundMem(u16(wav_path_).c_str(), 3, -1);
    }

    static std::vector<std::string> lines_with(const std::string& function) {
        std::vector<std::string> found;
        for (const std::string& line : kit::trace_lines())
            if (line.find("\t" + function + "\t") != std::string::npos) found.push_back(line);
        return found;
    }

    // Channels the mixer is playing a chunk of `bytes` length on.
    static int channels_playing() { return Mix_Playing(-1); }

    // Polls in real time, up to 5000 times 1 ms, because the loader is a real thread that the
    // virtual clock does not move; 1 comes back if the load is still pending after that.
    static int wait_for_load(int handle) {
        for (int k = 0; k < 5000; ++k) {
            int state = CheckHandleASyncLoad(handle);
            if (state != 1) return state;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return 1;
    }

    const int rate_ = 22050;
    std::string wav_path_;
};

TEST_F(SoundTest, PlaysForItsLengthOnTheClockAndStops) {
    int h = load_second();
    ASSERT_GE(h, 0);
    // 22050 frames at 22050 Hz are 1000 ms.
    EXPECT_EQ(GetSoundTotalTime(h), 1000);
    EXPECT_EQ(CheckSoundMem(h), 0);

    EXPECT_EQ(PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE), 0);
    EXPECT_EQ(CheckSoundMem(h), 1);
    EXPECT_EQ(channels_playing(), 1);
    WaitTimer(500);
    EXPECT_EQ(CheckSoundMem(h), 1);
    EXPECT_EQ(GetSoundCurrentTime(h), 500);
    // 500 + 501 = 1001 ms, just past the end.
    WaitTimer(501);
    EXPECT_EQ(CheckSoundMem(h), 0) << "over after its second";
    EXPECT_EQ(GetSoundCurrentPosition(h), 0) << "an ended sound starts from the top again";

    PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE);
    EXPECT_EQ(StopSoundMem(h), 0);
    EXPECT_EQ(CheckSoundMem(h), 0);
    EXPECT_EQ(channels_playing(), 0);

    // Exactly one LoadSoundMem line, carrying the path in two fields.
    EXPECT_EQ(lines_with("LoadSoundMem"), std::vector<std::string>{"-1\tLoadSoundMem\t" + wav_path_ + "\t" + wav_path_});
    // front() is the first of the two plays in this test.
    EXPECT_EQ(lines_with("PlaySoundMem").front(), "-1\tPlaySoundMem\t" + wav_path_ + "\t1\t1");
    EXPECT_EQ(lines_with("StopSoundMem").front(), "-1\tStopSoundMem\t" + wav_path_);
}

TEST_F(SoundTest, PlayBuffersLetAHandleOverlapItself) {
    int three = load_second("three.wav");
    std::string one_path = write_wav("one.wav", rate_, 1, rate_);
    // The second argument is the number of play buffers; this handle gets one, the other three.
    int one = LoadSoundMem(u16(one_path).c_str(), 1, -1);
    ASSERT_GE(three, 0);
    ASSERT_GE(one, 0);

    // Plays start at 0, 100 and 200 ms on the clock, each on its own channel.
    for (int k = 0; k < 3; ++k) {
        PlaySoundMem(three, DX_PLAYTYPE_BACK, TRUE);
        WaitTimer(100);
    }
    EXPECT_EQ(channels_playing(), 3);
    PlaySoundMem(three, DX_PLAYTYPE_BACK, TRUE);  // all three busy: the oldest restarts
    EXPECT_EQ(channels_playing(), 3);
    WaitTimer(850);  // the plays of 100 and 200 ms have ended; the restart of 300 goes on
    EXPECT_EQ(CheckSoundMem(three), 1);
    // The clock is now at 1350 ms; the latest play, restarted at 300, ended at 1300, so nothing
    // plays.
    WaitTimer(200);
    EXPECT_EQ(CheckSoundMem(three), 0);
    StopSoundMem(three);

    PlaySoundMem(one, DX_PLAYTYPE_BACK, TRUE);
    WaitTimer(400);
    PlaySoundMem(one, DX_PLAYTYPE_BACK, TRUE);
    EXPECT_EQ(channels_playing(), 1) << "one buffer: a new play restarts it";
    WaitTimer(900);
    // 900 ms after the restart it still plays; the first play, 1300 ms earlier, would have ended.
    EXPECT_EQ(CheckSoundMem(one), 1);
}

TEST_F(SoundTest, VolumeFollowsTheCurveAlsoWhilePlaying) {
    int h = load_second();
    PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE);
    // Takes the volume of the first playing chunk across all allocated channels, or -1 when none
    // plays.
    auto chunk_volume = [] {
        for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
            if (Mix_Playing(c)) return static_cast<int>(Mix_GetChunk(c)->volume);
        return -1;
    };
    struct Case {
        int volume;
        int mixer;
    };
    // The kit's 0..255 is a power ratio: the mixer's amplitude is its square root.
    for (Case c : {Case{255, 128}, Case{128, 91}, Case{64, 64}, Case{1, 8}, Case{0, 0}, Case{300, 128}, Case{-5, 0}}) {
        // Each change reaches the chunk that is already playing.
        EXPECT_EQ(ChangeVolumeSoundMem(c.volume, h), 0);
        EXPECT_EQ(chunk_volume(), c.mixer) << c.volume;
    }
    ChangeVolumeSoundMem(64, h);
    // The first play is still going, so a second channel starts and both must read 64.
    PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE);
    int playing = 0, at_64 = 0;
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
        if (Mix_Playing(c)) ++playing, at_64 += Mix_GetChunk(c)->volume == 64;
    EXPECT_EQ(playing, 2);
    EXPECT_EQ(at_64, 2) << "new plays keep the volume";
    // front() is the first change in this test, to 255.
    EXPECT_EQ(lines_with("ChangeVolumeSoundMem").front(), "-1\tChangeVolumeSoundMem\t255\t" + wav_path_);
}

TEST_F(SoundTest, FrequencyChangesTheRateAndTheLength) {
    int h = load_second();
    // 44100 Hz is twice the file's rate, so the second lasts 500 ms.
    EXPECT_EQ(SetFrequencySoundMem(2 * rate_, h), 0);
    EXPECT_EQ(GetSoundTotalTime(h), 500);
    PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE);
    // alen is the chunk's byte length after conversion to the mixer's format.
    int bytes = static_cast<int>(Mix_GetChunk(0)->alen);
    int mixer_rate = 0, mixer_channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&mixer_rate, &format, &mixer_channels));
    // Bytes the mixer plays in one second; for example, 44100 Hz stereo 16-bit would give 176400.
    int full_second = mixer_rate * mixer_channels * SDL_AUDIO_BITSIZE(format) / 8;
    // Within 1% of half a second's bytes.
    EXPECT_NEAR(bytes, full_second / 2, full_second / 100) << "resampled to half the samples";
    WaitTimer(250);
    // 250 ms at twice the rate cover 500 ms of the file, 11025 samples.
    EXPECT_EQ(GetSoundCurrentPosition(h), rate_ / 2) << "positions stay in the file's own samples";
    // 250 + 251 = 501 ms, past the 500 ms length.
    WaitTimer(251);
    EXPECT_EQ(CheckSoundMem(h), 0);

    // Slower while playing: it goes on from where it is.
    PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE);
    WaitTimer(100);
    EXPECT_EQ(SetFrequencySoundMem(rate_ / 2, h), 0);
    EXPECT_EQ(CheckSoundMem(h), 1);
    WaitTimer(100);
    // 100 ms at 44100 Hz is 4410 samples (rate_ / 5), then 100 ms at 11025 Hz is 1102 with integer
    // division (rate_ / 20).
    EXPECT_EQ(GetSoundCurrentPosition(h), rate_ / 5 + rate_ / 20) << "100 ms at twice, then 100 ms at half the rate";

    EXPECT_EQ(SetFrequencySoundMem(-1, h), 0);
    EXPECT_EQ(GetSoundTotalTime(h), 1000) << "-1 returns to the file's rate";
    for (int hz : {25000, 90000}) {
        EXPECT_EQ(SetFrequencySoundMem(hz, h), 0);
        // 22050 * 1000 / 25000 = 882 ms and 22050 * 1000 / 90000 = 245 ms, truncated.
        EXPECT_EQ(GetSoundTotalTime(h), static_cast<int>(rate_ * 1000LL / hz));
    }
    // front() is the first frequency change, 2 * rate_ = 44100.
    EXPECT_EQ(lines_with("SetFrequencySoundMem").front(), "-1\tSetFrequencySoundMem\t44100\t" + wav_path_);
}

TEST_F(SoundTest, PositionsRoundTripAndPlayResumesThere) {
    int h = load_second();
    EXPECT_EQ(SetSoundCurrentPosition(rate_ / 2, h), 0);
    EXPECT_EQ(GetSoundCurrentPosition(h), rate_ / 2);
    // 11025 samples at 22050 Hz are 500 ms.
    EXPECT_EQ(GetSoundCurrentTime(h), 500);
    EXPECT_EQ(SetSoundCurrentTime(250, h), 0);
    // 250 ms become 5512 samples, the same as rate_ / 4 with integer division.
    EXPECT_EQ(GetSoundCurrentPosition(h), rate_ / 4);

    // The player's pause: store the position, stop, set it back, play on.
    PlaySoundMem(h, DX_PLAYTYPE_BACK, FALSE);
    WaitTimer(100);
    int paused_at = GetSoundCurrentPosition(h);
    // 5512 + 2205 = 7717 samples.
    EXPECT_EQ(paused_at, rate_ / 4 + rate_ / 10);
    StopSoundMem(h);
    WaitTimer(1000);
    EXPECT_EQ(GetSoundCurrentPosition(h), paused_at) << "a stopped sound stays where it stopped";
    SetSoundCurrentPosition(paused_at, h);
    PlaySoundMem(h, DX_PLAYTYPE_BACK, FALSE);
    WaitTimer(100);
    EXPECT_EQ(GetSoundCurrentPosition(h), paused_at + rate_ / 10);
    PlaySoundMem(h, DX_PLAYTYPE_BACK, FALSE);
    EXPECT_EQ(GetSoundCurrentPosition(h), paused_at + rate_ / 10) << "continuing a playing sound changes nothing";
    SetSoundCurrentTime(800, h);  // moving a playing sound moves its play
    WaitTimer(100);
    // Moved to 800, then 100 ms of play: 900.
    EXPECT_EQ(GetSoundCurrentTime(h), 900);
    PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE);
    // A play with TRUE restarts from the top even while playing.
    EXPECT_EQ(GetSoundCurrentPosition(h), 0);

    StopSoundMem(h);
    SetSoundCurrentPosition(-5, h);
    // Negative positions are held at 0.
    EXPECT_EQ(GetSoundCurrentPosition(h), 0);
    SetSoundCurrentPosition(10 * rate_, h);
    // Positions past the end are held at the end, rate_ samples.
    EXPECT_EQ(GetSoundCurrentPosition(h), rate_);
    PlaySoundMem(h, DX_PLAYTYPE_BACK, FALSE);
    EXPECT_EQ(GetSoundCurrentPosition(h), 0) << "continuing from the end starts from the top";
}

TEST_F(SoundTest, LoopingAndBlockingPlays) {
    int h = load_second();
    PlaySoundMem(h, DX_PLAYTYPE_LOOP, TRUE);
    // 2500 ms of looping a 1000 ms sound: two rounds and 500 ms into the third.
    WaitTimer(2500);
    EXPECT_EQ(CheckSoundMem(h), 1);
    EXPECT_EQ(GetSoundCurrentTime(h), 500);
    StopSoundMem(h);
    // GetNowCount reads the virtual clock, which the blocking play moves by exactly the sound's
    // length.
    int before = GetNowCount();
    PlaySoundMem(h, DX_PLAYTYPE_NORMAL, TRUE);
    EXPECT_EQ(GetNowCount() - before, 1000) << "the blocking play returns at its end";
    EXPECT_EQ(CheckSoundMem(h), 0);
}

TEST_F(SoundTest, MissingCorruptAndInvalidHandlesFailQuietly) {
    std::string missing = path("missing.wav");
    EXPECT_EQ(LoadSoundMem(u16(missing).c_str(), 3, -1), -1);
    std::string corrupt = path("corrupt.wav");
    std::ofstream(corrupt) << "RIFF not really a sound";
    EXPECT_EQ(LoadSoundMem(u16(corrupt).c_str(), 3, -1), -1);
    // An empty path fails like a missing file.
    EXPECT_EQ(LoadSoundMem(u"", 3, -1), -1);
    // front() is the missing file, traced with -1 as its result.
    EXPECT_EQ(lines_with("LoadSoundMem").front(), "-1\tLoadSoundMem\t" + missing + "\t-1");

    // -1, an arbitrary number, and a handle built by kit::make_handle for the sound kind with 99,
    // for which nothing was loaded here.
    for (int bad : {-1, 12345, kit::make_handle(kit::HandleKind::sound, 99)}) {
        EXPECT_EQ(PlaySoundMem(bad, DX_PLAYTYPE_BACK, TRUE), -1);
        EXPECT_EQ(CheckSoundMem(bad), -1);
        EXPECT_EQ(StopSoundMem(bad), -1);
        EXPECT_EQ(ChangeVolumeSoundMem(100, bad), -1);
        EXPECT_EQ(SetFrequencySoundMem(30000, bad), -1);
        EXPECT_EQ(GetSoundTotalTime(bad), -1);
        EXPECT_EQ(GetSoundCurrentTime(bad), -1);
        EXPECT_EQ(SetSoundCurrentPosition(0, bad), -1);
        EXPECT_EQ(DeleteSoundMem(bad), -1);
    }
    int h = load_second();
    EXPECT_EQ(DeleteSoundMem(h), 0);
    EXPECT_EQ(CheckSoundMem(h), -1);
    EXPECT_EQ(PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE), -1);
    // A second delete of the same handle fails.
    EXPECT_EQ(DeleteSoundMem(h), -1);
}

TEST_F(SoundTest, AsynchronousLoadLifeCycle) {
    // Stereo this time, still one second long.
    std::string tone = write_wav("async.wav", rate_, 2, rate_);
    std::string corrupt = path("corrupt.wav");
    std::ofstream(corrupt) << "RIFF not really a sound";
    SetUseASyncLoadFlag(TRUE);
    // A missing file is refused at once, with no handle, even in the background.
    EXPECT_EQ(LoadSoundMem(u16(path("missing.wav")).c_str(), 3, -1), -1) << "fails at once";
    int good = LoadSoundMem(u16(tone).c_str(), 3, -1);
    int bad = LoadSoundMem(u16(corrupt).c_str(), 3, -1);
    int dropped = LoadSoundMem(u16(tone).c_str(), 3, -1);
    SetUseASyncLoadFlag(FALSE);
    ASSERT_GE(good, 0);
    ASSERT_GE(bad, 0);
    ASSERT_GE(dropped, 0);
    EXPECT_EQ(DeleteSoundMem(dropped), 0) << "deleting while loading";
    // A load dropped while pending reads -1, not 1.
    EXPECT_EQ(CheckHandleASyncLoad(dropped), -1);

    // Waits in real time, since the background load runs on its own thread.
    EXPECT_EQ(wait_for_load(good), 0);
    EXPECT_EQ(GetSoundTotalTime(good), 1000);
    EXPECT_EQ(PlaySoundMem(good, DX_PLAYTYPE_BACK, TRUE), 0);
    EXPECT_EQ(CheckSoundMem(good), 1);
    // The corrupt file got a handle, but its load ends in -1 and the handle stays unusable.
    EXPECT_EQ(wait_for_load(bad), -1);
    EXPECT_EQ(PlaySoundMem(bad, DX_PLAYTYPE_BACK, TRUE), -1);
    EXPECT_EQ(CheckSoundMem(bad), -1);
}

TEST_F(SoundTest, CompressedTypeStillChangesFrequency) {
    SetCreateSoundDataType(DX_SOUNDDATATYPE_MEMPRESS);
    int h = load_second();
    // The type in force when LoadSoundMem is called is the one that load uses; it is set back
    // afterwards.
    SetCreateSoundDataType(DX_SOUNDDATATYPE_MEMNOPRESS);
    ASSERT_GE(h, 0);
    EXPECT_EQ(GetSoundTotalTime(h), 1000);
    EXPECT_EQ(SetFrequencySoundMem(rate_ * 2, h), 0);
    EXPECT_EQ(GetSoundTotalTime(h), 500);
    PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE);
    WaitTimer(400);
    // 400 ms at twice the rate cover 800 ms of the file: 22050 * 8 / 10 = 17640 samples.
    EXPECT_EQ(GetSoundCurrentPosition(h), rate_ * 8 / 10);
}

}  // namespace
