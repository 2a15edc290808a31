// Track playback through real frames: the order of tracks, repeat, skips,
// failures, resume at start-up, pause and moves, volumes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/background_load.h"
#include "kit/kit.h"
#include "core/codes.h"
#include "core/frame_input.h"
#include "kit/kit_run.h"
#include "media/media_library.h"
#include "media/player.h"
#include "media_test_support.h"

namespace fs = std::filesystem;

namespace {

using Tracks = std::vector<std::string>;

class Player : public MediaTest {
protected:
    // Runs frames until the player has asked for `n` tracks; false after `limit` frames.
    static bool until_loads(size_t n, int limit = 600) {
        // loaded_tracks reads the whole trace, so n counts loads since the last clear_trace.
        return run_frames_until([n] { return loaded_tracks().size() >= n; }, limit);
    }
    static bool until_playing(int limit = 60) {
        // Playing with no load in flight: the state in which a skip or a control call acts on a
        // settled track.
        return run_frames_until([] { return media::state.music_playing == 1 && media::state.track_load_state == 0; },
                                limit);
    }
    // The trace's sound label of the current track.
    static std::string sound_label() {
        const std::vector<std::string> lines = trace_matching("LoadSoundMem", {});
        // Empty when no sound was loaded; otherwise the last field of the latest LoadSoundMem
        // line.
        return lines.empty() ? "" : fields_of(lines.back()).back();
    }
};

TEST_F(Player, InOrderFolderPlaysFromItsPositionAndWraps) {
    for (const char* name : {"a.wav", "b.wav", "c.wav"}) folder.write_wav(std::string("bgm/") + name);
    start_playing();
    // Mode 3 puts the folder in order at file 3, so play starts with c.wav and then wraps to
    // a.wav.
    media::state.libraries[media::track_kind].play_modes[0] = 3;
    ASSERT_TRUE(until_loads(5));
    EXPECT_EQ(loaded_tracks(), (Tracks{"bgm/c.wav", "bgm/a.wav", "bgm/b.wav", "bgm/c.wav", "bgm/a.wav"}));
}

TEST_F(Player, StepsBackThroughAnInOrderFolder) {
    for (const char* name : {"a.wav", "b.wav", "c.wav"}) folder.write_wav(std::string("bgm/") + name, 5000);
    start_playing();
    media::state.libraries[media::track_kind].play_modes[0] = 3;
    for (size_t n = 1; n <= 4; ++n) {
        ASSERT_TRUE(until_loads(n));
        ASSERT_TRUE(until_playing());
        // Direction 2 steps back. It is set only once each track plays, so every request acts on a
        // settled track; stepping back from a.wav wraps to c.wav.
        media::state.skip_direction = 2;
    }
    EXPECT_EQ(loaded_tracks(), (Tracks{"bgm/c.wav", "bgm/b.wav", "bgm/a.wav", "bgm/c.wav"}));
}

TEST_F(Player, TrackStepRecordsTheDirectionForTwentyFrames) {
    // track_step(1) returns 8 on each of twenty calls and 0 on the next, keeping the direction at
    // 1. Once the direction is cleared, direction 2 is taken at once.
    for (int k = 0; k < 20; ++k) EXPECT_EQ(media::track_step(1), 8) << k;
    EXPECT_EQ(media::state.skip_direction, 1);
    EXPECT_EQ(media::track_step(1), 0);
    media::state.skip_direction = 0;
    EXPECT_EQ(media::track_step(2), 877);
    EXPECT_EQ(media::state.skip_direction, 2);
}

TEST_F(Player, ShuffleNeverPlaysTheSameTrackTwiceInARow) {
    for (const char* name : {"a.wav", "b.wav"}) folder.write_wav(std::string("bgm/") + name);
    start_playing();
    // With two tracks, shuffle has to alternate between them.
    ASSERT_TRUE(until_loads(8));
    const Tracks t = loaded_tracks();
    for (size_t i = 1; i < t.size(); ++i) EXPECT_NE(t[i], t[i - 1]) << "track " << i;
}

TEST_F(Player, RepeatPlaysTheSameTrackAgain) {
    for (const char* name : {"a.wav", "b.wav"}) folder.write_wav(std::string("bgm/") + name);
    start_playing();
    // Repeat plays whichever track came first again each time, even in shuffle.
    media::state.repeat_option = 1;
    ASSERT_TRUE(until_loads(4));
    const Tracks t = loaded_tracks();
    for (size_t i = 1; i < t.size(); ++i) EXPECT_EQ(t[i], t[0]) << "track " << i;
}

TEST_F(Player, ASingleTrackPlaysAgainAndAgain) {
    folder.write_wav("bgm/only.wav");
    start_playing();
    // In shuffle, a lone track plays again rather than leaving the player silent.
    ASSERT_TRUE(until_loads(3));
    EXPECT_EQ(loaded_tracks(), (Tracks{"bgm/only.wav", "bgm/only.wav", "bgm/only.wav"}));
}

// The repeated number may point past the tracks left after a folder was
// switched off: a fresh track plays instead.
TEST_F(Player, ARepeatedNumberBeyondTheTracksDrawsAFreshOne) {
    fs::create_directories(folder.path() / "music");
    fs::create_directories(folder.path() / "bgm");
    // The shortcut more.lnk to music sorts before the own folder. Folder 0 therefore holds x.wav
    // and y.wav (numbers 1 and 2), and folder 1 holds own.wav (number 3).
    fs::create_directory_symlink(folder.path() / "music", folder.path() / "bgm/more.lnk");
    folder.write_wav("music/x.wav", 5000);
    folder.write_wav("music/y.wav", 5000);
    folder.write_wav("bgm/own.wav", 5000);
    start_playing();
    ASSERT_TRUE(until_loads(1));
    ASSERT_TRUE(until_playing());
    media::State& m = media::state;
    m.repeat_option = 1;
    // Repeat asks for number 3, but with folder 1 off only two tracks remain. The player draws a
    // fresh track instead, which has to come from folder 0 under music/.
    m.previous_track_number = 3;
    media::set_folder_enabled(media::track_kind, 1, 0);
    m.skip_direction = 1;
    ASSERT_TRUE(until_loads(2));
    ASSERT_TRUE(until_playing());
    EXPECT_EQ(m.current_folder, 0);
    EXPECT_NE(loaded_tracks().back().find("/music/"), std::string::npos) << loaded_tracks().back();
}

TEST_F(Player, SwitchingEveryFolderOffStopsTheTrack) {
    folder.write_wav("bgm/a.wav", 5000);
    start_playing();
    ASSERT_TRUE(until_loads(1));
    ASSERT_TRUE(until_playing());
    // With the only folder off, the next frame releases the sound: the handle and index both read
    // -1, and nothing is loaded in the thirty frames after that.
    media::set_folder_enabled(media::track_kind, 0, 0);
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(media::state.music_playing, 0);
    EXPECT_EQ(media::state.sound, -1);
    EXPECT_EQ(media::state.current_index, -1);
    ASSERT_TRUE(run_frames(30));
    EXPECT_EQ(loaded_tracks().size(), 1u);
}

TEST_F(Player, FiveFailedLoadsInARowStopThePlayer) {
    // Seven unreadable files, video extensions included. Loading stops after the fifth failure in
    // a row, with no load pending, nothing playing and the last failed id kept.
    for (const char* name : {"bad1.wav", "bad2.wav", "clip.mp4", "clip.avi", "clip.wmv", "clip.ogv", "song.wma"})
        write_junk(std::string("bgm/") + name);
    start_playing();
    ASSERT_TRUE(run_frames(120));
    EXPECT_EQ(loaded_tracks().size(), 5u);
    EXPECT_EQ(media::state.failure_count, 5);
    EXPECT_EQ(core::background_load.media_loading, 0);
    EXPECT_EQ(media::state.music_playing, 0);
    EXPECT_EQ(media::state.movie_playing, 0);
    EXPECT_NE(media::state.failed_track_id, -1);
}

TEST_F(Player, ALoadThatWorksStartsTheFailureCountAgain) {
    write_junk("bgm/bad.wav");
    // Shuffle alternates the two files, so every failure is followed by a success that resets the
    // count; over twelve loads it stays at 0 or 1.
    folder.write_wav("bgm/good.wav");
    start_playing();
    ASSERT_TRUE(until_loads(12));
    EXPECT_LT(media::state.failure_count, 2);
}

TEST_F(Player, ATrackThatBreaksOffCountsAsAFailure) {
    folder.write_wav("bgm/a.wav", 5000);
    folder.write_wav("bgm/b.wav", 5000);
    start_playing();
    ASSERT_TRUE(until_loads(1));
    ASSERT_TRUE(until_playing());
    const int id = media::state.track_id;
    // Deleting the handle makes the kit report it as invalid. Within one frame the player counts a
    // failure, records that track id and loads the next track.
    DeleteSoundMem(media::state.sound);  // the kit drops the stream: the handle reads as invalid
    const int before = frame() + 1;
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(media::state.failure_count, 1);
    EXPECT_EQ(media::state.failed_track_id, id);
    EXPECT_EQ(loaded_tracks(before).size(), 1u) << "the next track starts in the same frame";
}

TEST_F(Player, AnExtensionInCapitalsIsPassedOver) {
    // SONG.WAV is listed but never loaded: only tune.wav plays, and passing over it counts as no
    // failure.
    folder.write_wav("bgm/SONG.WAV");
    folder.write_wav("bgm/tune.wav");
    start_playing();
    ASSERT_TRUE(run_frames(120));
    const Tracks t = loaded_tracks();
    EXPECT_GE(t.size(), 3u);
    for (const std::string& track : t) EXPECT_EQ(track, "bgm/tune.wav");
    EXPECT_EQ(media::state.failure_count, 0);
    EXPECT_EQ(media::state.failed_track_id, -1) << "passed over, not failed";
}

TEST_F(Player, ATrackStartsAtTheMusicVolume) {
    folder.write_wav("bgm/a.wav");
    start_playing();
    // Set before the track starts; the trace shows the volume of 45 applied once to a.wav, and the
    // title holds the file name.
    media::state.music_volume = 45;
    ASSERT_TRUE(until_playing());
    EXPECT_EQ(count_trace("ChangeVolumeSoundMem", {"45\tbgm/a.wav"}), 1);
    EXPECT_EQ(count_trace("PlaySoundMem", {"bgm/a.wav\t1\t1"}), 1);
    EXPECT_EQ(media::state.title_counter > 0, true);
    EXPECT_EQ(kit::to_utf8(media::state.title_text.c_str()), "a.wav");
}

class Resume : public Player {
protected:
    void write_settings(int state, int folder_index, int index, int position) {
        // The settings file as 244 bytes, all zero except the fields put here, each a 32-bit
        // little-endian int.
        std::string bytes(244, '\0');
        auto put = [&bytes](int offset, int v) {
            // Byte k takes bits 8k to 8k + 7, and the unsigned cast makes a negative value such as
            // -1 write FF FF FF FF.
            for (int k = 0; k < 4; ++k) bytes[offset + k] = static_cast<char>((static_cast<unsigned>(v) >> (8 * k)) & 0xFF);
        };
        put(180, 1);
        put(184, 1);
        put(192, state);
        put(196, folder_index);
        put(200, index);
        put(204, position);
        put(212, 1);
        put(236, 180);
        put(240, 8976);
        folder.write("system/save_gk.dat", bytes);
    }
    void write_tracks() {
        for (const char* name : {"a.wav", "b.wav", "c.wav"}) folder.write_wav(std::string("bgm/") + name, 5000);
    }
};

TEST_F(Resume, TheRememberedTrackStartsAtItsPosition) {
    for (int stored_state : {1, 2}) {
        // Each round clears the trace, so loaded_tracks().front() is that round's first load.
        // Folder 0, index 1 is b.wav, and the 2000 ms position is checked to within 50 ms for both
        // stored states.
        kit::clear_trace();
        write_tracks();
        write_settings(stored_state, 0, 1, 2000);
        start_playing();
        ASSERT_TRUE(until_playing());
        ASSERT_TRUE(run_frames(1));
        EXPECT_EQ(loaded_tracks().front(), "bgm/b.wav") << "stored state " << stored_state;
        EXPECT_EQ(media::state.resume_state, 0);
        EXPECT_NEAR(GetSoundCurrentTime(media::state.sound), 2000, 50) << "stored state " << stored_state;
    }
}

TEST_F(Resume, APositionPastTheEndStartsASecondBeforeIt) {
    write_tracks();
    // 9000 ms is past the end of the 5000 ms track, so play starts one second before the end, at
    // 5000 - 1000 = 4000.
    write_settings(1, 0, 2, 9000);
    start_playing();
    ASSERT_TRUE(until_playing());
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(loaded_tracks().front(), "bgm/c.wav");
    EXPECT_EQ(media::state.position, 4000);
}

TEST_F(Resume, ARememberedTrackThatIsGoneIsNotResumed) {
    const struct {
        const char* what;
        int folder, index;
    } cases[] = {{"index past the folder", 0, 3}, {"negative index", 0, -1}, {"no such folder", 4, 0},
                 {"negative folder", -1, 0}};
    for (const auto& c : cases) {
        kit::clear_trace();
        write_tracks();
        write_settings(1, c.folder, c.index, 2000);
        start_playing();
        ASSERT_TRUE(until_playing()) << c.what;
        ASSERT_TRUE(run_frames(1));
        EXPECT_EQ(media::state.resume_state, 0) << c.what;
        EXPECT_LT(GetSoundCurrentTime(media::state.sound), 1000) << c.what;
    }
}

// Exit 1 min 3 s into a song with the resume option on: the next start plays
// that song from 58 s.
TEST_F(Resume, ExitAndStartAgainPlaysFromFiveSecondsBack) {
    folder.write_wav("bgm/a.wav", 5000);
    folder.write_wav("bgm/long.wav", 70000);
    folder.write_wav("bgm/z.wav", 5000);
    start_playing();
    // Mode 2 makes long.wav, second of a, long and z, the first track played.
    media::state.libraries[media::track_kind].play_modes[0] = 2;
    ASSERT_TRUE(until_playing());
    ASSERT_EQ(loaded_tracks().back(), "bgm/long.wav");
    // Control 2 moves forward 30000 ms per call; with 180 frames of play that reaches about 63000
    // ms. remember_position then keeps a point five seconds earlier, 58000.
    media::player_control(2, 30000);
    media::player_control(2, 30000);
    ASSERT_TRUE(run_frames(180));
    ASSERT_NEAR(GetSoundCurrentTime(media::state.sound), 63000, 50);
    media::remember_position();
    EXPECT_EQ(media::state.resume_state, 1);
    EXPECT_NEAR(media::state.resume_position, 58000, 50);
    // The second start_playing reads the settings written here and restores both mode 2 and the
    // resume point.
    ASSERT_TRUE(media::write_media_settings());

    kit::clear_trace();
    start_playing();
    EXPECT_EQ(media::state.libraries[media::track_kind].play_modes[0], 2);
    ASSERT_TRUE(until_playing());
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(loaded_tracks().front(), "bgm/long.wav");
    EXPECT_NEAR(GetSoundCurrentTime(media::state.sound), 58000, 100);
}

TEST_F(Resume, NothingIsRememberedWithTheOptionOff) {
    folder.write_wav("bgm/a.wav", 20000);
    start_playing();
    ASSERT_TRUE(until_playing());
    // 600 frames of play reach about 10000 ms, so with the option on the kept point is 5000.
    ASSERT_TRUE(run_frames(600));
    media::state.resume_option = 0;
    media::remember_position();
    EXPECT_EQ(media::state.resume_state, 0);
    media::state.resume_option = 1;
    media::remember_position();
    EXPECT_EQ(media::state.resume_state, 1);
    EXPECT_NEAR(media::state.resume_position, 5000, 50);
}

class Control : public Player {
protected:
    // One 5000 ms track is playing before each test starts.
    void SetUp() override {
        folder.write_wav("bgm/a.wav", 5000);
        start_playing();
        ASSERT_TRUE(until_playing());
    }
};

TEST_F(Control, MovingPastTheEndRestartsItATenthOfASecondBefore) {
    // Moving forward past the end lands 100 ms before it, at 5000 - 100 = 4900; the sound keeps
    // playing and time_counter becomes 0.
    media::player_control(2, 30000);
    EXPECT_EQ(media::state.position, 4900);
    EXPECT_EQ(media::state.time_counter, 0);
    EXPECT_NEAR(GetSoundCurrentTime(media::state.sound), 4900, 20);
    EXPECT_EQ(CheckSoundMem(media::state.sound), 1);
}

TEST_F(Control, MovingBackStopsAtTheStart) {
    ASSERT_TRUE(run_frames(60));
    // Moving back 30000 ms from about one second in stops at 0.
    media::player_control(3, 30000);
    EXPECT_EQ(media::state.position, 0);
    EXPECT_EQ(media::state.time_counter, 1);
    EXPECT_EQ(CheckSoundMem(media::state.sound), 1);
}

TEST_F(Control, PauseHoldsTheTrackAndPlayGoesOnFromThere) {
    ASSERT_TRUE(run_frames(60));
    // Control 1 toggles pause. A paused track is not replaced during the 400 frames that follow,
    // and when play resumes it goes on within 20 ms of where it stopped, with the title counter
    // set to 1.
    media::player_control(1, 0);
    EXPECT_EQ(media::state.paused, 1);
    EXPECT_EQ(media::state.time_counter, 1);
    EXPECT_EQ(CheckSoundMem(media::state.sound), 0);
    const int at = GetSoundCurrentTime(media::state.sound);
    ASSERT_TRUE(run_frames(400));
    EXPECT_EQ(loaded_tracks().size(), 1u) << "a paused track is not replaced";
    media::state.title_counter = 0;
    media::player_control(1, 0);
    EXPECT_EQ(media::state.paused, 0);
    EXPECT_EQ(media::state.title_counter, 1);
    EXPECT_EQ(CheckSoundMem(media::state.sound), 1);
    EXPECT_NEAR(GetSoundCurrentTime(media::state.sound), at, 20);
}

TEST_F(Control, VolumeStepsFollowTheirTables) {
    EXPECT_EQ(media::music_volume_step(-2), 180);
    EXPECT_EQ(media::movie_volume_step(-2), 8976);
    EXPECT_EQ(media::music_volume_step(-1), 7);
    EXPECT_EQ(media::movie_volume_step(-1), 7);
    const int from = frame() + 1;
    ASSERT_TRUE(run_frames(1));
    // Step 1 mutes the music, and the playing track's volume drops to 0 in the same frame. Step 11
    // then brings the music to 255, and video step 3 brings the video volume to 5991.
    EXPECT_EQ(media::music_volume_step(1), 0);
    EXPECT_EQ(media::state.music_volume, 0);
    EXPECT_EQ(count_trace("ChangeVolumeSoundMem", {"0\tbgm/a.wav"}, from), 1) << "muted at once";
    EXPECT_EQ(media::movie_volume_step(1), 0);
    EXPECT_EQ(media::state.movie_volume, 0);
    EXPECT_EQ(media::music_volume_step(11), 10);
    EXPECT_EQ(media::movie_volume_step(3), 2);
    EXPECT_EQ(media::state.music_volume, 255);
    EXPECT_EQ(media::state.movie_volume, 5991);
    // A volume of 100 matches no step, so -1 and 0 both return 0 and leave the stored volume as it
    // is.
    media::state.music_volume = 100;  // between two steps, as a settings file may hold
    EXPECT_EQ(media::music_volume_step(-1), 0);
    EXPECT_EQ(media::music_volume_step(0), 0);
    EXPECT_EQ(media::state.music_volume, 100);
}

TEST_F(Control, MediaKeysWaitBetweenPresses) {
    core::set_hit_code(hit::media_pause);
    // Each call stands for one frame of a held key, and 25 frames give a single pause.
    for (int k = 0; k < 25; ++k) media::media_keys();
    EXPECT_EQ(media::state.paused, 1) << "one pause in 25 frames of a held key";
    core::set_hit_code(hit::media_forward);
    int moves = 0;
    for (int k = 0; k < 12; ++k) {
        const int before = media::state.position;
        // A position of -1 means "no move on this call": a move writes a new position, and
        // otherwise the old one is put back. Two moves in twelve calls is one every six frames,
        // and the test expects the pause to be over after them.
        media::state.position = -1;
        media::media_keys();
        if (media::state.position != -1) ++moves;
        else media::state.position = before;
    }
    EXPECT_EQ(moves, 2) << "a move every six frames";
    EXPECT_EQ(media::state.paused, 0);
}

}  // namespace

namespace {

// A video that is left (skipped, or at its end) leaves the stage to the
// background picture while the next track loads: no frame shows a black
// stage in between.
TEST_F(Player, AfterAVideoThePictureShowsWhileTheNextTrackLoads) {
    folder.write_wav("bgm/a.wav", 5000);
    folder.write_picture("img/one.png", 64, 36);
    const std::string clip = (folder.path() / "bgm" / "clip.avi").string();
    // ffmpeg writes a three-second 64 x 48 MPEG-4 clip in an AVI file; the assertion needs ffmpeg
    // to run and exit with status 0.
    const std::string command = "ffmpeg -hide_banner -loglevel error -nostdin -y -f lavfi -i "
                                "testsrc=size=64x48:rate=30 -t 3 -c:v mpeg4 '" + clip + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    start_playing();
    media::State& m = media::state;
    ASSERT_TRUE(run_frames_until(
        [&m] {
            // Each audio track is skipped as soon as it plays, so the loop ends once the clip is
            // the settled track.
            if (m.music_playing && m.track_load_state == 0) m.skip_direction = 1;
            return m.movie_playing == 1 && m.track_load_state == 0;
        },
        600))
        << ::testing::PrintToString(loaded_tracks()) << " failures " << m.failure_count;
    // Skipping the video: one frame later the next track is still loading, yet the video handle
    // has already been released and movie_playing is 0, so the picture view is no longer hidden.
    m.skip_direction = 1;
    ASSERT_TRUE(run_frames(1));
    ASSERT_NE(m.track_load_state, 0) << "the next track is still loading";
    EXPECT_EQ(m.movie, -1);
    EXPECT_EQ(m.movie_playing, 0) << "the video gone no longer hides the picture view";
}

}  // namespace
