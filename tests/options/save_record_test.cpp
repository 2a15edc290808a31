// The main save file byte by byte: the defaults a new learner's file holds,
// areas the game does not use carried over unchanged, values made safe on
// reading, and files of the wrong size kept aside.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <random>
#include <string>

#include "core/assets.h"
#include "avatar/avatar_state.h"
#include "media/media_state.h"
#include "options/options_state.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "core/window_form.h"
#include "slot/slot_state.h"
#include "kit/text16.h"
#include "options/save_file.h"
#include "options_fixture.h"
#include "shell/game_reset.h"

namespace fs = std::filesystem;

namespace {

// The record as a new learner's first save writes it, field by field.
struct Field {
    const char* name;
    int offset;
    int size;                      // bytes
    std::vector<int32_t> leading;  // the first ints; the rest of the field is 0
};
std::vector<int32_t> ones(int n) { return std::vector<int32_t>(n, 1); }
// 15 records of 100 ints each. The first int of records 0 to 12 is 1, marking variant 0 as owned;
// records 13 and 14 stay all 0.
std::vector<int32_t> owned_defaults() {
    std::vector<int32_t> v(15 * 100, 0);
    for (int record = 0; record <= 12; ++record) v[100 * record] = 1;
    return v;
}
// The fields lie back to back from offset 0, and their sizes must add up to record_size. Each
// weak-list table of 129600 bytes holds 60 slots of 2160 bytes, that is 1080 UTF-16 units each.
// The option block's tenth int, at 160 + 36 = 196, is the effect level, 7.
const Field layout[] = {
    {"not written", 0, 40, {}},
    {"reserved", 40, 16, {}},
    {"reserved", 56, 16, {}},
    {"reserved", 72, 8, {}},
    {"not written", 80, 40, {}},
    {"best_coins", 120, 4, {}},
    {"always zero", 124, 16, {}},
    {"not written", 140, 16, {}},
    {"reserved", 156, 4, {1}},
    {"option block", 160, 120, {0, 1, 1, 1, 1, 1, 1, 0, 7, 7}},
    {"tip_index", 280, 4, {}},
    {"set_weight", 284, 120, ones(30)},
    {"owned", 404, 6000, owned_defaults()},
    {"worn", 6404, 56, {}},
    {"reserved", 6460, 4, {}},
    {"weak-list questions", 6464, 129600, {}},
    {"weak-list answers", 136064, 129600, {}},
    {"weak_count", 265664, 4, {}},
    {"movie_step", 265668, 4, {70}},
    {"quick_base", 265672, 4, {600}},
    {"review_threshold", 265676, 4, {7000}},
    {"reserved", 265680, 4, {1}},
    {"not written", 265684, 4, {}},
    {"reel_scale", 265688, 8, {0, 0x3FF00000}},  // the double 1.0
    {"reserved", 265696, 16, {}},
    {"reserved", 265712, 4, {}},
    {"reserved", 265716, 16, {}},
    {"reserved", 265732, 16, {0, 1, 0, 0}},
    {"reserved", 265748, 8, {}},
    {"text_style", 265756, 4, {}},
    {"coins", 265760, 4, {}},
    {"reserved", 265764, 4, {}},
    {"reserved", 265768, 16, {0, 1, 2, 3}},
    {"reserved", 265784, 16, {4, 0, 0, 0}},
    {"reserved", 265800, 8, {}},
    {"reserved", 265808, 4040, {}},
    {"reserved", 269848, 4, {5000}},
    {"reserved", 269852, 4040, {1, 1, 1, 1, 1, 1}},
    {"reserved", 273892, 4, {500}},
    {"saved_window_mode", 273896, 4, {1}},
    {"not written", 273900, 4, {}},
};

// Areas whose bytes the game never changes: kept fields, areas not written,
// and the weak-list entries past the 50 the game uses.
struct Area {
    int offset;
    int size;
};
// The game uses 50 weak-list slots, so from 6464 + 50 × 2160 = 114464 the last 10 slots, 21600
// bytes, are carried over; the answers do the same from 244064. Owned covers 11 kinds of 400
// bytes, ending at 4804, and the 1600 bytes after that are kept. Sets are read at 284 + 4 × set
// for sets 1 to 25, which leaves the first int and the 16 bytes from 388 untouched. Worn ends at
// 6404 + 44 = 6448.
const Area carried_over[] = {
    {0, 120},      {140, 20},      {160, 36},      {200, 80},     {284, 4},      {388, 16},
    {4804, 1600},  {6448, 16},     {114464, 21600}, {244064, 21600}, {265680, 8}, {265696, 60},
    {265764, 8132}, {273900, 4},
};

class SaveRecord : public OptionsTest {
protected:
    void SetUp() override {
        fs::create_directories(folder.path() / "system");
        shell::reset_game();
    }
    // Start-up's part: the defaults, then the file.
    static void load() {
        shell::reset_game();
        options::set_save_defaults();
        options::read_main_save();
    }
    // Lists the files set aside, those whose names hold .bad-. Sorting makes the comparisons
    // independent of directory order.
    std::vector<std::string> kept_aside() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder.path() / "system"))
            if (e.path().filename().string().find(".bad-") != std::string::npos)
                names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// A first save, with no file to read, must write the layout table exactly. The extra checks read
// back the window mode, reel_scale as a double, and all 30 set weights as 1.
TEST_F(SaveRecord, NewLearnersExitWritesEveryDefault) {
    load();
    ASSERT_TRUE(options::write_main_save());
    const Bytes b = read_file(save_file);
    ASSERT_EQ(b.size(), static_cast<size_t>(record_size));
    int covered = 0;
    for (const Field& f : layout) {
        // Each field must begin where the sizes before it end, so a gap or overlap in the table
        // fails here.
        ASSERT_EQ(f.offset, covered) << f.name;
        covered += f.size;
        for (int i = 0; i < f.size / 4; ++i) {
            const int32_t expected = i < static_cast<int>(f.leading.size()) ? f.leading[i] : 0;
            ASSERT_EQ(int_at(b, f.offset + 4 * i), expected) << f.name << " at " << f.offset + 4 * i;
        }
    }
    EXPECT_EQ(covered, record_size);
    EXPECT_EQ(int_at(b, 273896), 1);
    EXPECT_EQ(double_at(b, 265688), 1.0);
    for (int offset = 284; offset < 404; offset += 4) EXPECT_EQ(int_at(b, offset), 1) << offset;
}

// The defaults reach each owner's state, not only the file. Effect level 7 gives effect_volume
// 135.
TEST_F(SaveRecord, DefaultsReachTheirOwners) {
    load();
    EXPECT_EQ(slot::state.coins, 0);
    EXPECT_EQ(slot::state.reel_scale, 1.0);
    EXPECT_EQ(core::window_form.saved_window_mode, 1);
    EXPECT_EQ(question_bank::state.quick_base, 600);
    EXPECT_EQ(question_bank::state.review_threshold, 7000);
    EXPECT_EQ(media::state.movie_step, 70);
    EXPECT_EQ(options::state.effect_volume_level, 7);
    EXPECT_EQ(core::assets.effect_volume, 135);
    for (int set = 0; set < 25; ++set) EXPECT_EQ(question_bank::state.set_weight[set], 1);
    for (int kind = 0; kind < 11; ++kind) {
        EXPECT_EQ(avatar::state.owned[kind][0], 1);
        EXPECT_EQ(avatar::state.owned[kind][1], 0);
        EXPECT_EQ(avatar::state.worn[kind], 0);
    }
}

// Random bytes everywhere, with the game's own fields at valid values: a read
// and a write give the same file back, except the four ints always written as 0.
TEST_F(SaveRecord, EveryAreaTheGameDoesNotUseRoundTrips) {
    // A fixed seed makes any failure repeat exactly.
    std::mt19937 random(20240601);
    Bytes b(record_size);
    for (unsigned char& byte : b) byte = static_cast<unsigned char>(random());
    // Only the fields the game reads are given valid values, so reading changes none of them.
    // Every other byte keeps its random value.
    set_int_at(b, 120, 777);
    // 160 + 36 is the effect level, set to 4, inside 0 to 10.
    set_int_at(b, 160 + 36, 4);
    set_int_at(b, 280, 3);
    // The weights are set % 21 − 10: −9 for set 1, 10 for set 20, −10 for set 21, all inside −10
    // to 10.
    for (int set = 1; set <= 25; ++set) set_int_at(b, 284 + 4 * set, set % 21 - 10);
    for (int kind = 0; kind < 11; ++kind)
        for (int v = 0; v < 100; ++v) set_int_at(b, 404 + 400 * kind + 4 * v, v == 0 || random() % 2 ? 1 : 0);
    for (int kind = 0; kind < 11; ++kind) set_int_at(b, 6404 + 4 * kind, kind * 3);
    // Each used weak-list text ends somewhere in its slot, with random units after its end.
    for (int table : {6464, 136064})
        for (int entry = 0; entry < 50; ++entry) {
            // end is a unit index below 1080, the number of units in a slot. 2 × end is its byte
            // offset within the 2160-byte slot.
            const int end = static_cast<int>(random() % 1080);
            b[table + 2160 * entry + 2 * end] = 0;
            b[table + 2160 * entry + 2 * end + 1] = 0;
        }
    // A count of 50 makes every used slot read and written back.
    set_int_at(b, 265664, 50);
    set_int_at(b, 265668, 6);
    set_int_at(b, 265672, 900);
    set_int_at(b, 265676, 99000);
    set_double_at(b, 265688, 0.66);
    set_int_at(b, 265756, 2);
    set_int_at(b, 265760, 123456);
    set_int_at(b, 273896, 0);
    write_file(save_file, b);

    load();
    EXPECT_EQ(slot::state.coins, 123456);
    EXPECT_EQ(question_bank::state.weak_count, 50);
    ASSERT_TRUE(options::write_main_save());
    Bytes expected = b;
    // The four always-zero ints sit at bytes 124 to 139.
    for (int i = 124; i < 140; ++i) expected[i] = 0;
    const Bytes written = read_file(save_file);
    ASSERT_EQ(written.size(), expected.size());
    // The kept areas are checked first, so a failure names a byte the game should not touch. The
    // full pass after that covers the fields written from state.
    for (const Area& a : carried_over)
        for (int i = a.offset; i < a.offset + a.size; ++i) ASSERT_EQ(written[i], expected[i]) << "kept byte " << i;
    for (int i = 0; i < record_size; ++i) ASSERT_EQ(written[i], expected[i]) << "byte " << i;
}

// Values out of their range are brought within it before the game uses them,
// and the safe value is what the next save writes.
TEST_F(SaveRecord, ValuesReadAreMadeSafe) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        int offset;
        int32_t raw;         // written as an int unless `real` is set
        bool real;
        double raw_real;
        double (*value)();
        double expected;
    } cases[] = {
        {"weak_count above 50", 265664, 51, false, 0, [] { return 1.0 * question_bank::state.weak_count; }, 50},
        {"weak_count below 0", 265664, -3, false, 0, [] { return 1.0 * question_bank::state.weak_count; }, 0},
        {"tip_index past the cards", 280, 101, false, 0, [] { return 1.0 * avatar::state.tip_index; }, 0},
        {"tip_index below 0", 280, -1, false, 0, [] { return 1.0 * avatar::state.tip_index; }, 0},
        {"worn past its strip", 6404 + 12, 50, false, 0, [] { return 1.0 * avatar::state.worn[3]; }, 0},
        {"worn below 0", 6404 + 40, -2, false, 0, [] { return 1.0 * avatar::state.worn[10]; }, 0},
        {"text_style above 3", 265756, 4, false, 0, [] { return 1.0 * quiz::state.text_style; }, 3},
        {"text_style below 0", 265756, -1, false, 0, [] { return 1.0 * quiz::state.text_style; }, 0},
        {"weight above 10", 284 + 4, 11, false, 0, [] { return 1.0 * question_bank::state.set_weight[0]; }, 10},
        {"weight below -10", 284 + 100, -400, false, 0, [] { return 1.0 * question_bank::state.set_weight[24]; }, -10},
        {"owned not 0 or 1", 404 + 400 * 2 + 20, 7, false, 0, [] { return 1.0 * avatar::state.owned[2][5]; }, 0},
        {"variant 0 not owned", 404 + 400 * 4, 0, false, 0, [] { return 1.0 * avatar::state.owned[4][0]; }, 1},
        {"effect level above 10", 196, 11, false, 0, [] { return 1.0 * options::state.effect_volume_level; }, 10},
        {"effect level below 0", 196, -5, false, 0, [] { return 1.0 * options::state.effect_volume_level; }, 0},
        {"reel_scale off its steps", 265688, 0, true, 0.7, [] { return slot::state.reel_scale; }, 1.0},
        {"reel_scale not a number", 265688, 0, true, nan, [] { return slot::state.reel_scale; }, 1.0},
        {"reel_scale on a step", 265688, 0, true, 0.33, [] { return slot::state.reel_scale; }, 0.33},
        {"reel_scale small layout", 265688, 0, true, 0.0, [] { return slot::state.reel_scale; }, 0.0},
        {"coins wild", 265760, -1282017114, false, 0, [] { return 1.0 * slot::state.coins; }, 0},
        {"coins past the counter", 265760, 100000000, false, 0, [] { return 1.0 * slot::state.coins; }, 99999999},
        {"coins at the top", 265760, 99999999, false, 0, [] { return 1.0 * slot::state.coins; }, 99999999},
        {"best_coins below 0", 120, -7, false, 0, [] { return 1.0 * slot::state.best_coins; }, 0},
        {"best_coins past the counter", 120, 2000000000, false, 0, [] { return 1.0 * slot::state.best_coins; }, 99999999},
        {"quick_base off its list", 265672, 601, false, 0, [] { return 1.0 * question_bank::state.quick_base; }, 600},
        {"quick_base negative", 265672, -300, false, 0, [] { return 1.0 * question_bank::state.quick_base; }, 600},
        {"quick_base on its list", 265672, 4000, false, 0, [] { return 1.0 * question_bank::state.quick_base; }, 4000},
        {"quick_base before its list", 265672, 0, false, 0, [] { return 1.0 * question_bank::state.quick_base; }, 0},
        {"review_threshold off its list", 265676, 123456, false, 0, [] { return 1.0 * question_bank::state.review_threshold; }, 7000},
        {"review_threshold infinite", 265676, 99000, false, 0, [] { return 1.0 * question_bank::state.review_threshold; }, 99000},
        {"review_threshold off", 265676, 0, false, 0, [] { return 1.0 * question_bank::state.review_threshold; }, 0},
    };
    // Each case starts from a default record, changes one field in the file, reloads, and checks
    // both the value in state and the value the next save writes. Counts, levels, weights and
    // coins are clamped, as weak_count 51 → 50 and −3 → 0. A value off its list falls back to the
    // default instead: quick_base 601 → 600, reel_scale 0.7 → 1.0, review_threshold 123456 → 7000.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load();
        ASSERT_TRUE(options::write_main_save());
        Bytes b = read_file(save_file);
        if (c.real)
            set_double_at(b, c.offset, c.raw_real);
        else
            set_int_at(b, c.offset, c.raw);
        write_file(save_file, b);
        load();
        EXPECT_EQ(c.value(), c.expected);
        ASSERT_TRUE(options::write_main_save());
        const Bytes again = read_file(save_file);
        if (c.real)
            EXPECT_EQ(double_at(again, c.offset), c.expected);
        else
            EXPECT_EQ(int_at(again, c.offset), static_cast<int32_t>(c.expected));
    }
}

// Level 99 is clamped to 10 and gives level 10's volume, 230.
TEST_F(SaveRecord, EffectLevelOutOfRangeGivesTheVolumeOfItsBound) {
    load();
    ASSERT_TRUE(options::write_main_save());
    Bytes b = read_file(save_file);
    set_int_at(b, 196, 99);
    write_file(save_file, b);
    load();
    EXPECT_EQ(core::assets.effect_volume, 230);
}

// Slot 3 of the answer table is filled with 1080 'A' units and has no end. A weak_count of 4 makes
// that entry read. The text is cut at 1079 units, so the slot's last unit is taken as the end.
TEST_F(SaveRecord, WeakTextWithoutItsEndStopsAtTheLastUnitOfItsSlot) {
    load();
    ASSERT_TRUE(options::write_main_save());
    Bytes b = read_file(save_file);
    for (int i = 0; i < 1080; ++i) {
        b[136064 + 2160 * 3 + 2 * i] = 'A';
        b[136064 + 2160 * 3 + 2 * i + 1] = 0;
    }
    set_int_at(b, 265664, 4);
    write_file(save_file, b);
    load();
    EXPECT_EQ(question_bank::state.weak_list[3].answer.size(), 1079u);
}

// Texts are stored as UTF-16 little-endian, low byte first, followed by one zero unit. Entry 1 of
// the questions starts at 6464 + 2160 = 8624.
TEST_F(SaveRecord, WeakListTextsAreUtf16AtTheirSlots) {
    load();
    question_bank::state.weak_count = 2;
    question_bank::state.weak_list[1].question.set(u"犬/dog");
    question_bank::state.weak_list[1].answer.set(u"inu");
    ASSERT_TRUE(options::write_main_save());
    const Bytes b = read_file(save_file);
    EXPECT_EQ(int_at(b, 265664), 2);
    const std::u16string question = u"犬/dog";
    for (size_t i = 0; i <= question.size(); ++i) {
        const char16_t unit = i < question.size() ? question[i] : 0;
        EXPECT_EQ(b[6464 + 2160 + 2 * i], unit & 0xFF);
        EXPECT_EQ(b[6464 + 2160 + 2 * i + 1], unit >> 8);
    }
    // The answer's first unit starts at byte 136064 + 2160, and its low byte is 'i'.
    EXPECT_EQ(b[136064 + 2160], 'i');
    load();
    EXPECT_EQ(kit::to_utf8(question_bank::state.weak_list[1].question.c_str()), "犬/dog");
}

// A truncated or oversized file is never read: the game starts from the
// defaults, and the file is kept aside where no later save replaces it.
TEST_F(SaveRecord, FileOfTheWrongSizeIsKeptAsideAndNeverReplaced) {
    const struct {
        const char* name;
        int size;
    } cases[] = {{"cut after 1000 bytes", 1000}, {"one byte short", record_size - 1},
                 {"one byte long", record_size + 1}, {"empty", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Files set aside by the previous case are removed, so each case's bad file is again named
        // .bad-1.
        for (const std::string& name : kept_aside()) fs::remove(folder.path() / "system" / name);
        load();
        slot::state.coins = 4321;
        ASSERT_TRUE(options::write_main_save());
        Bytes bad = read_file(save_file);
        // resize either cuts the record short or pads it with 0xAB bytes.
        bad.resize(c.size, 0xAB);
        write_file(save_file, bad);

        load();
        // Coins of 0 rather than 4321 show that the bad file was not read.
        EXPECT_EQ(slot::state.coins, 0);
        EXPECT_EQ(core::window_form.saved_window_mode, 1);
        EXPECT_EQ(question_bank::state.set_weight[0], 1);
        EXPECT_FALSE(exists(save_file));
        ASSERT_EQ(kept_aside(), std::vector<std::string>{"save_rwz.dat.bad-1"});

        ASSERT_TRUE(options::write_main_save());
        EXPECT_EQ(read_file(save_file).size(), static_cast<size_t>(record_size));
        // The new save goes to the usual name, and the file set aside keeps its bad bytes.
        EXPECT_EQ(read_file("system/save_rwz.dat.bad-1"), bad);
    }
}

// Each name aside is used once: the second bad file takes .bad-2, and the first keeps its 10
// bytes.
TEST_F(SaveRecord, LaterBadFilesTakeTheNextFreeName) {
    write_file(save_file, Bytes(10, 1));
    load();
    write_file(save_file, Bytes(20, 2));
    load();
    EXPECT_EQ(kept_aside(), (std::vector<std::string>{"save_rwz.dat.bad-1", "save_rwz.dat.bad-2"}));
    EXPECT_EQ(read_file("system/save_rwz.dat.bad-1"), Bytes(10, 1));
    EXPECT_EQ(read_file("system/save_rwz.dat.bad-2"), Bytes(20, 2));
}

// When every name aside is taken the bad file stays where it is, and saving
// is refused rather than writing over it.
TEST_F(SaveRecord, BadFileThatCannotBeMovedIsNeverOverwritten) {
    // Taking every name from .bad-1 to .bad-9999 leaves no free name aside.
    for (int n = 1; n <= 9999; ++n) write_file("system/save_rwz.dat.bad-" + std::to_string(n), {});
    const Bytes bad(100, 7);
    write_file(save_file, bad);
    load();
    EXPECT_EQ(slot::state.coins, 0);
    // The refusal is reported as false, and the bad bytes are still in place.
    EXPECT_FALSE(options::write_main_save());
    EXPECT_EQ(read_file(save_file), bad);
}

// Once the pictures are loaded, a worn costume past its strip and a tip card
// past the last one fall back to the first.
TEST_F(SaveRecord, WornCostumesAndTipFitTheLoadedPictures) {
    // worn[k] is kept while it is below part_count[k]. worn[2] = 2 with 3 parts stays, but worn[3]
    // = 4 with 4 parts falls to 0. tip_index is kept up to tip_count itself: 7 with 7 tips stays,
    // and 8 falls to 0.
    load();
    core::assets.part_count[2] = 3;
    core::assets.part_count[3] = 4;
    core::assets.tip_count = 7;
    avatar::state.worn[2] = 2;
    avatar::state.worn[3] = 4;
    avatar::state.tip_index = 7;
    options::fit_save_to_assets();
    EXPECT_EQ(avatar::state.worn[2], 2);
    EXPECT_EQ(avatar::state.worn[3], 0);
    EXPECT_EQ(avatar::state.tip_index, 7);
    avatar::state.tip_index = 8;
    options::fit_save_to_assets();
    EXPECT_EQ(avatar::state.tip_index, 0);
}

// With no file, loading keeps the defaults, creates no file and sets nothing aside. owned[10][0]
// is still 1.
TEST_F(SaveRecord, MissingFileKeepsTheDefaultsAndSetsNothingAside) {
    load();
    EXPECT_TRUE(kept_aside().empty());
    EXPECT_FALSE(exists(save_file));
    EXPECT_EQ(avatar::state.owned[10][0], 1);
}

}  // namespace
