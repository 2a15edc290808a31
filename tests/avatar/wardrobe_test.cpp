// The costume buttons step through the owned variants of a kind; the strips
// are cut to the handle places a kind has.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "avatar_support.h"
#include "core/assets.h"
#include "avatar/avatar_state.h"
#include "avatar/wardrobe.h"
#include "kit/kit.h"

namespace {

// One parameterised case: the strip size and owned variants of one kind, the starting worn value
// and the worn value expected after each press.
struct Presses {
    const char* name;
    int kind;
    int variants;            // part_count of the kind
    std::vector<int> owned;  // besides nothing: the owned variants
    int worn;                // worn before the first press
    std::vector<int> after;  // worn after each press
};

// GoogleTest prints a case by its name instead of its bytes.
void PrintTo(const Presses& c, std::ostream* os) { *os << c.name; }

class NextOwnedVariant : public ::testing::TestWithParam<Presses> {};

TEST_P(NextOwnedVariant, StepsThroughTheOwnedVariants) {
    const Presses& c = GetParam();
    // Each case starts from a reset state, since the state is shared by all cases.
    avatar::reset();
    avatar::State& a = avatar::state;
    core::assets.part_count[c.kind] = c.variants;
    // Every owned flag is cleared first, so only the listed variants count as owned.
    for (int& o : a.owned[c.kind]) o = 0;
    for (int v : c.owned) a.owned[c.kind][v] = 1;
    a.worn[c.kind] = c.worn;
    for (size_t i = 0; i < c.after.size(); ++i) {
        // One press per expected value; the worn value is checked after each press.
        next_owned_variant(c.kind);
        EXPECT_EQ(a.worn[c.kind], c.after[i]) << "press " << i + 1;
    }
}

// Example: with 10 variants and 0, 3 and 7 owned, presses from 0 give 3, 7, then wrap to 0 and 3
// again. A worn value outside the strip (60 of 15, 5000, -3) goes back to 0 first. With nothing
// owned, the worn value 4 stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextOwnedVariant,
    ::testing::Values(Presses{"OneVariantStaysAtZero", 0, 1, {0}, 0, {0, 0}},
                      Presses{"OwnedThreeAndSevenOfTen", 3, 10, {0, 3, 7}, 0, {3, 7, 0, 3}},
                      Presses{"LastOwnedPetTakesThePetOff", avatar::pet_kind, 4, {0, 1, 3}, 1, {3, 0, 1}},
                      Presses{"LastVariantWrapsToZero", 9, 13, {0, 12}, 12, {0, 12}},
                      Presses{"MissingStripStaysAtZero", 5, 0, {0}, 0, {0, 0}},
                      Presses{"WornBeyondTheStripGoesBackToZero", 1, 15, {0, 2}, 60, {0, 2}},
                      Presses{"WornFarBeyondTheOwnedTable", 2, 13, {0}, 5000, {0}},
                      Presses{"NegativeWornGoesBackToZero", 4, 12, {0, 1}, -3, {0, 1}},
                      Presses{"NothingOwnedKeepsTheWornValue", 6, 12, {}, 4, {4}}),
    [](const ::testing::TestParamInfo<Presses>& info) { return std::string(info.param.name); });

// worn_cell returns the strip's cell for the worn variant, or -1 when the worn index is not in 0
// to part_count - 1.
TEST(WornCell, OnlyVariantsOfTheStripAreDrawn) {
    avatar::reset();
    core::assets = core::Assets{};
    core::assets.part_count[0] = 3;
    core::assets.hair[2] = 42;
    avatar::state.worn[0] = 2;
    EXPECT_EQ(worn_cell(core::assets.hair, 0), 42);
    // 3 is just past a strip of 3 cells; -1 is below it.
    for (int beyond : {3, 49, 50, 1000, -1}) {
        avatar::state.worn[0] = beyond;
        EXPECT_EQ(worn_cell(core::assets.hair, 0), -1) << beyond;
    }
}

// A pet strip of more cells than a kind has places: body, legs and tails are
// all cut to the places.
TEST(CostumeStrips, APetStripOfMoreCellsThanPlacesIsCut) {
    RunFolder folder;
    // The strips hold 10 more cells than a kind has places.
    const int cells = core::max_variants + 10;
    // Writes an opaque grey PNG made of `cells` cells of w by h pixels, side by side.
    auto write_strip = [&](const char* name, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w * cells, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xFF808080);
        const std::string path = (folder.path() / "system" / name).string();
        EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0);
        SDL_FreeSurface(s);
    };
    // An empty sys.txt is enough for load_pictures.
    folder.write("system/sys.txt", "");
    write_strip("pet_body.png", 60, 50);
    write_strip("pet_leg.png", 8, 10);
    write_strip("pet_tail.png", 30, 20);
    start_headless_kit();
    ASSERT_EQ(DxLib_Init(), 0);
    load_pictures();
    const core::Assets& a = core::assets;
    // The pet kind's count is cut to max_variants instead of the strip's cell count.
    EXPECT_EQ(a.part_count[avatar::pet_kind], core::max_variants);
    // The last place of each pet strip, body, legs and tail, is still loaded (not -1).
    for (const core::VariantStrip* strip : {&a.pet_body, &a.pet_leg, &a.pet_tail})
        EXPECT_NE((*strip)[core::max_variants - 1], -1);
}

}  // namespace
