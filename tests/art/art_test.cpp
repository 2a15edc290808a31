// The generated run folder: every picture the game loads exists with the
// frame grid and cell size the game cuts it into, the cabinet leaves the
// reels visible, every sound is a short clean WAV that the kit loads, and
// the sample library and media are in place.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/kit_run.h"
#include "kit/text16.h"

namespace {

namespace fs = std::filesystem;

const std::string run_dir = REELWISE_RUN_DIR;

std::string in_run(const std::string& rel) { return run_dir + "/" + rel; }

struct Picture {
    SDL_Surface* s = nullptr;
    explicit Picture(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded) {
            s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(s); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    int alpha(int x, int y) const {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        return static_cast<int>(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
    }
};

// Pictures with a fixed grid: columns x rows of cells w x h. A single
// picture has cell 0 x 0 (any size).
struct Grid {
    const char* file;
    int columns, rows, w, h;
};

constexpr Grid grids[] = {
    {"pet_face.png", 1, 3, 40, 20},         {"head_s.png", 1, 1, 0, 0},
    {"arm_s.png", 1, 1, 0, 0},              {"arm2_s.png", 1, 1, 0, 0},
    {"leg_s.png", 1, 1, 0, 0},              {"body_s.png", 1, 1, 0, 0},
    {"background01.png", 1, 1, 0, 0},       {"background02.png", 1, 1, 0, 0},
    {"menupad01.png", 1, 1, 0, 0},          {"backgroundback.png", 1, 1, 0, 0},
    {"correct01.png", 1, 1, 0, 0},          {"seikaiwaku.png", 1, 1, 0, 0},
    {"pm01.png", 1, 1, 0, 0},               {"ascreen01a.png", 1, 1, 0, 0},
    {"soukoua.png", 1, 1, 0, 0},            {"soukouaS.png", 1, 1, 0, 0},
    {"byouG.png", 1, 1, 0, 0},              {"hazimerogo.png", 1, 1, 0, 0},
    {"winwin.png", 1, 1, 0, 0},             {"status.png", 1, 1, 0, 0},
    {"kakomonwindow.png", 1, 1, 0, 0},      {"mwin05a.png", 1, 1, 0, 0},
    {"lever.png", 1, 1, 0, 0},              {"mousescr.png", 1, 1, 0, 0},
    {"icon16x16.png", 1, 1, 0, 0},          {"cca10.png", 1, 1, 0, 0},
    {"riichi.png", 1, 1, 0, 0},             {"coin01.png", 1, 1, 0, 0},
    {"coinslot.png", 1, 1, 0, 0},           {"coinslot2.png", 1, 1, 0, 0},
    {"customize.png", 1, 1, 0, 0},          {"option2.png", 1, 1, 0, 0},
    {"menupad03.png", 1, 1, 0, 0},          {"unsupported.png", 1, 1, 0, 0},
    {"close.png", 1, 1, 0, 0},              {"shop.png", 1, 1, 0, 0},
    {"singingbar.png", 1, 1, 0, 0},         {"vlmemb.png", 1, 1, 0, 0},
    {"repeat.png", 2, 1, 220, 80},          {"presentmini.png", 6, 1, 90, 90},
    {"present.png", 4, 1, 180, 180},        {"button01.png", 3, 1, 75, 70},
    {"kaigyouwakutuki.png", 4, 1, 50, 48},  {"hissatupika.png", 3, 1, 240, 136},
    {"hit002x7.png", 7, 1, 188, 208},       {"blackmatflashx3.png", 4, 1, 240, 136},
    {"reel01.png", 10, 1, 196, 100},        {"reel02.png", 10, 1, 60, 30},
    {"power.png", 12, 1, 100, 78},          {"linelight.png", 4, 1, 90, 90},
    {"linelightatari.png", 2, 1, 886, 90},  {"onarax7.png", 7, 1, 96, 96},
    {"nigate.png", 5, 1, 208, 64},          {"kyouka.png", 5, 1, 208, 64},
    {"option_btn.png", 2, 1, 150, 50},      {"option_btn2.png", 2, 1, 185, 50},
    {"extbutton.png", 6, 1, 70, 60},        {"face.png", 5, 1, 128, 50},
    {"osekkai01.png", 2, 1, 960, 544},      {"gunflash.png", 3, 1, 124, 124},
    {"ledlight.png", 11, 1, 43, 43},        {"yattane.png", 5, 1, 680, 340},
    {"icon.png", 1, 1, 0, 0},
};

// Costume strips: as many cells as there are variants, in one row.
struct CostumeStrip {
    const char* file;
    int w, h, min_variants;
};

constexpr CostumeStrip costumes[] = {
    {"hair.png", 130, 130, 10},    {"torso1.png", 50, 60, 10},   {"torso2.png", 50, 60, 10},
    {"arm.png", 20, 54, 10},       {"leg.png", 20, 58, 10},      {"shoes.png", 20, 34, 10},
    {"gun.png", 40, 60, 10},       {"backpack.png", 74, 60, 10}, {"glasses.png", 120, 30, 10},
    {"hat.png", 140, 100, 10},     {"pet_body.png", 60, 50, 5},  {"pet_leg.png", 8, 10, 5},
    {"pet_tail.png", 30, 20, 5},
};

constexpr const char* sounds[] = {"gun.wav",     "gun2.wav",      "gun3.wav",      "hit1.wav",  "key1.wav",
                                  "key2.wav",    "key3.wav",      "kounyuu.wav",   "relstp.wav", "leverstart.wav",
                                  "talkusagi.wav", "kougeki.wav", "cca.wav",       "onara.wav", "cosget.wav",
                                  "riichi.wav",  "coinins.wav",   "sing.wav",  "refuse.wav"};

class ArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        kit::RunOptions options;
        options.headless = true;
        options.rasterise = false;
        kit::configure(options);
        SetGraphMode(960, 540, 32, 60);
        ASSERT_EQ(DxLib_Init(), 0);
    }
    static void TearDownTestSuite() {
        DxLib_End();
        kit::configure(kit::RunOptions{});
    }
};

TEST_F(ArtTest, EveryPictureHasItsFrameGrid) {
    for (const Grid& g : grids) {
        SCOPED_TRACE(g.file);
        Picture p(in_run(std::string("system/") + g.file));
        ASSERT_NE(p.s, nullptr);
        if (g.w == 0) {
            EXPECT_GT(p.s->w, 0);
            EXPECT_GT(p.s->h, 0);
        } else {
            EXPECT_EQ(p.s->w, g.columns * g.w);
            EXPECT_EQ(p.s->h, g.rows * g.h);
        }
    }
}

TEST_F(ArtTest, CostumeStripsHoldEnoughVariantsAndThePetStripsAgree) {
    int pet_cells = -1;
    for (const CostumeStrip& c : costumes) {
        SCOPED_TRACE(c.file);
        Picture p(in_run(std::string("system/") + c.file));
        ASSERT_NE(p.s, nullptr);
        EXPECT_EQ(p.s->h, c.h);
        EXPECT_EQ(p.s->w % c.w, 0);
        const int cells = p.s->w / c.w;
        EXPECT_GE(cells, c.min_variants);
        EXPECT_LE(cells, 50);
        if (std::string(c.file).rfind("pet_", 0) == 0) {
            if (pet_cells < 0) pet_cells = cells;
            EXPECT_EQ(cells, pet_cells);  // one cell of each per pet
        }
    }
}

TEST_F(ArtTest, TipCardsRunWithoutAGapAndTheKitLoadsThem) {
    int count = 0;
    while (fs::exists(in_run("system/talk/tips" + std::to_string(count + 1) + ".png"))) ++count;
    EXPECT_GE(count, 20);
    EXPECT_LE(count, 100);
    for (int i = 1; i <= count; ++i) {
        const int handle = LoadGraph(kit::from_utf8(in_run("system/talk/tips" + std::to_string(i) + ".png")).c_str());
        EXPECT_GE(handle, 0) << i;
        DeleteGraph(handle);
    }
}

// The reels are drawn under the cabinet (drawn at (0, -20)): the cabinet
// must be clear over every pay row of every reel and solid around them.
TEST_F(ArtTest, CabinetShowsTheReelsThroughItsWindows) {
    for (const char* file : {"system/background01.png", "system/background02.png"}) {
        SCOPED_TRACE(file);
        Picture p(in_run(file));
        ASSERT_NE(p.s, nullptr);
        for (int reel = 0; reel < 3; ++reel) {
            const int cx = 240 + 240 * reel;
            for (int y : {124, 174, 274, 374, 423}) {
                for (int x : {cx - 97, cx, cx + 97}) EXPECT_EQ(p.alpha(x, y + 20), 0) << x << "," << y;
            }
        }
        for (const auto& xy : {std::pair{480, 20}, std::pair{10, 300}, std::pair{950, 300}, std::pair{480, 530}}) {
            EXPECT_EQ(p.alpha(xy.first, xy.second + 20), 255) << xy.first << "," << xy.second;
        }
    }
}

// The drawn parts of the reel cells stay within x 160..800, the span that
// covers the letterbox bands of a taller screen, at every reel's place and
// while the stage shakes sideways by up to 16 pixels.
TEST_F(ArtTest, ReelCellsKeepOutOfTheUncoveredBands) {
    Picture p(in_run("system/reel01.png"));
    ASSERT_NE(p.s, nullptr);
    constexpr int cell_w = 196, cell_h = 100;
    for (int symbol = 0; symbol < 10; ++symbol) {
        SCOPED_TRACE(symbol);
        int leftmost = cell_w, rightmost = -1;
        for (int y = 0; y < cell_h; ++y) {
            for (int x = 0; x < cell_w; ++x) {
                if (p.alpha(symbol * cell_w + x, y) == 0) continue;
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
        }
        ASSERT_LE(leftmost, rightmost);
        for (int reel = 0; reel < 3; ++reel) {
            const int cell_x = 240 + 240 * reel - cell_w / 2;
            for (int shake : {-16, 16}) {
                EXPECT_GE(cell_x + shake + leftmost, 160) << "reel " << reel << ", shake " << shake;
                EXPECT_LT(cell_x + shake + rightmost, 800) << "reel " << reel << ", shake " << shake;
            }
        }
    }
}

// A question's picture lies under the cabinet: inside the screen's window
// (x 100..860, y 72..476; its rounded corners, the trim and the stop-button
// tray that overlaps its bottom edge aside) the cabinet draws nothing over it.
TEST_F(ArtTest, CabinetLeavesItsScreenClear) {
    for (const char* file : {"system/background01.png", "system/background02.png"}) {
        SCOPED_TRACE(file);
        Picture p(in_run(file));
        ASSERT_NE(p.s, nullptr);
        int covered = 0;
        for (int y = 72 + 20; y < 476 - 28; ++y) {
            for (int x = 100 + 8; x < 860 - 8; ++x) covered += p.alpha(x, y + 20) != 0;
        }
        EXPECT_EQ(covered, 0);
    }
}

// The answer panel hides what lies under it (the stop buttons under rows 3
// and 4): opaque over its four rows.
TEST_F(ArtTest, AnswerPanelIsOpaqueOverItsRows) {
    Picture p(in_run("system/ascreen01a.png"));
    ASSERT_NE(p.s, nullptr);
    int see_through = 0;
    for (int y = 17; y < 17 + 4 * 42; ++y) {
        for (int x = 12; x < 707; ++x) see_through += p.alpha(x, y) != 255;
    }
    EXPECT_EQ(see_through, 0);
}

// The avatar stands at stage x 645 in front of the past-question window
// (drawn from stage x 54): the window writes nothing there, so its key hint
// is never hidden. Each row of that strip is one flat colour.
TEST_F(ArtTest, PastQuestionWindowKeepsItsTextClearOfTheAvatar) {
    Picture p(in_run("system/kakomonwindow.png"));
    ASSERT_NE(p.s, nullptr);
    const auto pixel = [&](int x, int y) {
        const auto* row = static_cast<const uint8_t*>(p.s->pixels) + y * p.s->pitch;
        return reinterpret_cast<const uint32_t*>(row)[x];
    };
    int marked = 0;
    for (int y = 130; y < 172; ++y) {
        for (int x = 600 - 54; x < 700 - 54; ++x) marked += pixel(x, y) != pixel(600 - 54, y);
    }
    EXPECT_EQ(marked, 0);
}

struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;
};

Wav read_wav(const std::string& path) {
    Wav w;
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto u16 = [&](size_t at) { return static_cast<int>(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8); };
    auto u32 = [&](size_t at) { return static_cast<uint32_t>(u16(at)) | static_cast<uint32_t>(u16(at + 2)) << 16; };
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return w;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const uint32_t size = u32(at + 4);
        if (id == "fmt " && size >= 16) {
            w.format = u16(at + 8);
            w.channels = u16(at + 10);
            w.rate = static_cast<int>(u32(at + 12));
            w.bits = u16(at + 22);
        } else if (id == "data" && at + 8 + size <= bytes.size()) {
            for (uint32_t i = 0; i + 1 < size; i += 2) w.samples.push_back(static_cast<int16_t>(u16(at + 8 + i)));
        }
        at += 8 + size + (size & 1);
    }
    return w;
}

TEST_F(ArtTest, SoundsAreShortCleanWavsTheKitLoads) {
    for (const char* file : sounds) {
        SCOPED_TRACE(file);
        const std::string path = in_run(std::string("system/") + file);
        const Wav w = read_wav(path);
        EXPECT_EQ(w.format, 1);
        EXPECT_EQ(w.bits, 16);
        ASSERT_GT(w.rate, 0);
        ASSERT_GT(w.channels, 0);
        ASSERT_FALSE(w.samples.empty());
        const double seconds = double(w.samples.size()) / w.channels / w.rate;
        EXPECT_LT(seconds, 2.0);
        // No click: the first and last samples start and end near silence.
        EXPECT_LT(std::abs(w.samples.front()), 330);
        EXPECT_LT(std::abs(w.samples.back()), 330);
        const int handle = LoadSoundMem(kit::from_utf8(path).c_str(), 3, -1);
        EXPECT_GE(handle, 0);
        DeleteSoundMem(handle);
    }
}

TEST_F(ArtTest, SampleLibraryAndMediaAreInPlace) {
    auto count = [](const std::string& dir, const std::string& ext) {
        int n = 0;
        if (!fs::is_directory(dir)) return 0;
        for (const auto& e : fs::directory_iterator(dir)) n += e.path().extension() == ext;
        return n;
    };
    EXPECT_GE(count(in_run("questions"), ".txt"), 4);
    EXPECT_GE(count(in_run("questions/Shapes"), ".png"), 4);
    EXPECT_GE(count(in_run("questions/Morse"), ".wav"), 4);
    EXPECT_GE(count(in_run("bgm"), ".wav"), 2);
    EXPECT_GE(count(in_run("img"), ".png"), 2);
    for (const auto& e : fs::directory_iterator(in_run("questions/Morse"))) {
        const int handle = LoadSoundMem(kit::from_utf8(e.path().string()).c_str(), 3, -1);
        EXPECT_GE(handle, 0) << e.path();
        DeleteSoundMem(handle);
    }
    std::ifstream sys(in_run("system/sys.txt"));
    std::string title, suffix, address;
    std::getline(sys, title);
    std::getline(sys, suffix);
    std::getline(sys, address);
    EXPECT_EQ(title, "Reelwise");
    EXPECT_FALSE(suffix.empty());
    EXPECT_FALSE(address.empty());
}

// Each sample text set is a whole number of question/answer pairs, in one of
// the two encodings the loader reads, and both encodings are represented.
TEST_F(ArtTest, SampleTextSetsAreCompletePairs) {
    int utf16 = 0, utf8 = 0;
    for (const auto& e : fs::directory_iterator(in_run("questions"))) {
        if (e.path().extension() != ".txt") continue;
        SCOPED_TRACE(e.path().string());
        std::ifstream in(e.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::u16string text;
        if (bytes.size() >= 2 && uint8_t(bytes[0]) == 0xFF && uint8_t(bytes[1]) == 0xFE) {
            ++utf16;
            for (size_t i = 2; i + 1 < bytes.size(); i += 2)
                text.push_back(static_cast<char16_t>(uint8_t(bytes[i]) | uint8_t(bytes[i + 1]) << 8));
        } else {
            ++utf8;
            text = kit::from_utf8(bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? bytes.substr(3) : bytes);
        }
        int lines = 0;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find(u'\n', start);
            if (end == std::u16string::npos) end = text.size();
            std::u16string line = text.substr(start, end - start);
            if (!line.empty() && line.back() == u'\r') line.pop_back();
            EXPECT_FALSE(line.empty()) << "line " << lines + 1;
            ++lines;
            start = end + 1;
        }
        EXPECT_GT(lines, 0);
        EXPECT_EQ(lines % 2, 0);
    }
    EXPECT_GE(utf16, 1);
    EXPECT_GE(utf8, 1);
}

}  // namespace
