// Media for the movie and streamed-sound tests: clips of 1.5 s made by the
// ffmpeg command-line tool in the test's folder (a moving test picture of
// 64 x 48 at 30 frames a second with a 440 Hz tone), and the whole draw
// screen read back.
#pragma once

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "kit/kit_test_support.h"

namespace media_test {

struct Kind {
    const char* name;       // the test's name and the file's extension
    const char* encoding;   // ffmpeg's output options
};
inline void PrintTo(const Kind& kind, std::ostream* os) { *os << kind.name; }

// Every kind the learner's music and video folders hold, and a few more that play.
inline const Kind video_kinds[] = {
    {"mp4", "-c:v libx264 -pix_fmt yuv420p -c:a aac"},
    {"avi", "-c:v mpeg4 -c:a libmp3lame"},
    {"wmv", "-c:v wmv2 -c:a wmav2"},
    {"flv", "-c:v flv1 -c:a libmp3lame -ar 44100"},
    {"ogv", "-c:v libtheora -c:a libvorbis"},
    {"mpg", "-c:v mpeg1video -c:a mp2"},
};
inline const Kind sound_kinds[] = {
    {"mp3", "-c:a libmp3lame"}, {"wma", "-c:a wmav2"}, {"ogg", "-c:a libvorbis"},
    {"m4a", "-c:a aac"},        {"flac", "-c:a flac"}, {"wav", "-c:a pcm_s16le"},
};

constexpr int clip_ms = 1500;
constexpr int clip_w = 64;
constexpr int clip_h = 48;

class MediaTest : public kit_test::KitTest {
public:
    // Makes `name` (its extension tells the container) with `encoding`;
    // sound-only when `video` is false.
    std::string make_clip(const std::string& name, const std::string& encoding, bool video = true) {
        std::string out = path(name);
        std::string command = "ffmpeg -hide_banner -loglevel error -nostdin -y ";
        if (video) command += "-f lavfi -i testsrc=size=64x48:rate=30 ";
        command += "-f lavfi -i sine=frequency=440:sample_rate=44100 -t 1.5 " + encoding + " '" + out + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return out;
    }

    std::string make_video(const Kind& kind) { return make_clip(std::string("clip.") + kind.name, kind.encoding); }
    std::string make_sound(const Kind& kind) {
        return make_clip(std::string("clip.") + kind.name, kind.encoding, false);
    }

    std::string write_bytes(const std::string& name, const std::string& bytes) {
        std::string p = path(name);
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }

    // The first `keep` bytes of `from`, as `name`.
    std::string cut_file(const std::string& from, const std::string& name, size_t keep) {
        std::ifstream in(from, std::ios::binary);
        std::string bytes(keep, '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(keep));
        bytes.resize(static_cast<size_t>(in.gcount()));
        return write_bytes(name, bytes);
    }

    // Loads in the background and lets frames pass until the load is over:
    // a headless flip waits for the kit's worker, so one flip is enough.
    int load_async(int (*load)(const char16_t*), const std::string& file) {
        SetUseASyncLoadFlag(TRUE);
        int h = load(u16(file).c_str());
        SetUseASyncLoadFlag(FALSE);
        ScreenFlip();
        return h;
    }

    // The whole draw screen, ARGB.
    static std::vector<uint32_t> screen_pixels(int w = clip_w, int h = clip_h) {
        std::vector<uint32_t> px(static_cast<size_t>(w) * h);
        SDL_Rect r{0, 0, w, h};
        EXPECT_EQ(SDL_RenderReadPixels(kit::core().renderer, &r, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4), 0);
        return px;
    }

    static void flips(int n) {
        for (int k = 0; k < n; ++k) ScreenFlip();
    }
};

}  // namespace media_test
