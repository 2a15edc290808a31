// The puppet rig: joints from the pose, the order and placement of every
// part, the shadow, the backdrop, the pet and the muzzle flash, read from
// the kit's trace with the generated art loaded.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "avatar/avatar.h"
#include "avatar_support.h"
#include "core/assets.h"
#include "avatar/avatar_rig.h"
#include "avatar/avatar_state.h"
#include "core/screen.h"
#include "core/sys_settings.h"
#include "kit/kit.h"
#include "kit/kit_run.h"

namespace {

// Fixture for the draw tests. Art is linked, the headless kit is started and the pictures are
// loaded. The trace is cleared last, so cells() sees only the DrawRotaGraph2F calls made by the
// test body.
class Rig : public ::testing::Test {
protected:
    void SetUp() override {
        link_generated_art(folder, 1);
        start_headless_kit();
        ASSERT_EQ(DxLib_Init(), 0);
        load_pictures();
        kit::clear_trace();
    }

    // Resets the whole pose to its defaults before setting origin and facing, so fields left over
    // from earlier tests do not leak in. It returns the reference so a caller can set more, as the
    // muzzle flash test does with scale.
    static avatar::AvatarPose& pose_at(double x, double y, int facing) {
        avatar::AvatarPose& p = avatar::state.avatar_pose;
        p = avatar::AvatarPose{};
        p.origin_x = x;
        p.origin_y = y;
        p.facing = facing;
        return p;
    }

    // The DrawRotaGraph2F calls since the trace was cleared.
    static std::vector<std::string> cells() { return trace_matching("DrawRotaGraph2F", {}); }

    RunFolder folder;
};

// Parses a traced argument as a double. std::stod throws on a non-number, so use it only on
// numeric arguments and not on the label at index 6.
double arg(const std::string& line, int i) { return std::stod(trace_argument(line, i)); }

// Expected joint positions for a neck at (300, 400).
struct JointCase {
    const char* name;
    int facing;
    double body_angle;
    double scale;
    avatar::Point far_shoulder, near_shoulder, far_hip, near_hip;
};

void PrintTo(const JointCase& c, std::ostream* os) { *os << c.name; }

class Joints : public ::testing::TestWithParam<JointCase> {};

TEST_P(Joints, FollowThePose) {
    const JointCase& c = GetParam();
    avatar::reset();
    avatar::AvatarPose& p = avatar::state.avatar_pose;
    p.origin_x = 300;
    p.origin_y = 400;
    p.facing = c.facing;
    p.body_angle = c.body_angle;
    p.scale = c.scale;
    // Reads avatar_pose and writes avatar_joints. The neck always lands on the origin.
    compute_avatar_joints();
    const avatar::AvatarJoints& j = avatar::state.avatar_joints;
    auto expect_at = [](const avatar::Point& got, const avatar::Point& want, const char* joint) {
        EXPECT_NEAR(got.x, want.x, 1e-9) << joint;
        EXPECT_NEAR(got.y, want.y, 1e-9) << joint;
    };
    expect_at(j.neck, {300, 400}, "neck");
    expect_at(j.far_shoulder, c.far_shoulder, "far shoulder");
    expect_at(j.near_shoulder, c.near_shoulder, "near shoulder");
    expect_at(j.far_hip, c.far_hip, "far hip");
    expect_at(j.near_hip, c.near_hip, "near hip");
}

// Facing right, the offsets from the neck are: far shoulder (+9, +10), near shoulder (−4, +10),
// far hip (+10, +48), near hip (+2, +48). Facing left negates each x offset, giving 291, 304, 290,
// 298. Scale 1.5 multiplies each offset: 9 → 13.5, 48 → 72. A quarter turn maps (dx, dy) to (−dy,
// dx); the far hip (10, 48) becomes (−48, 10), giving (252, 410).
INSTANTIATE_TEST_SUITE_P(
    Cases, Joints,
    ::testing::Values(JointCase{"FacingRight", 1, 0, 1, {309, 410}, {296, 410}, {310, 448}, {302, 448}},
                      JointCase{"FacingLeftMirrorsTheOffsets", -1, 0, 1, {291, 410}, {304, 410}, {290, 448},
                                {298, 448}},
                      JointCase{"ScaleMovesEveryJointOut", 1, 0, 1.5, {313.5, 415}, {294, 415}, {315, 472}, {303, 472}},
                      JointCase{"QuarterTurnClockwise", 1, std::numbers::pi / 2, 1, {290, 409}, {290, 396}, {252, 410},
                                {252, 402}}),
    [](const ::testing::TestParamInfo<JointCase>& info) { return std::string(info.param.name); });

TEST_F(Rig, PartsAreDrawnBackToFrontInTheirWornVariants) {
    avatar::State& a = avatar::state;
    // Kinds 0–9 get variants 2–11, so each label's number shows which worn slot that part reads.
    // The face instead shows face_frame 3.
    const int worn[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    for (int kind = 0; kind < 10; ++kind) a.worn[kind] = worn[kind];
    avatar::AvatarPose& p = pose_at(300, 400, 1);
    p.face_frame = 3;
    p.far_arm_angle = -1.0;
    compute_avatar_joints();
    draw_avatar_body();
    // Back to front: far arm, gun, backpack, far leg and shoe, near leg and shoe, both torso
    // layers, hair, face, hat, glasses, near arm.
    const std::vector<std::string> want = {
        "system/arm.png#5",  "system/gun.png#8",    "system/backpack.png#9", "system/leg.png#6",
        "system/shoes.png#7", "system/leg.png#6",   "system/shoes.png#7",    "system/torso1.png#3",
        "system/torso2.png#4", "system/hair.png#2", "system/face.png#3",     "system/hat.png#11",
        "system/glasses.png#10", "system/arm.png#5"};
    const std::vector<std::string> drawn = cells();
    ASSERT_EQ(drawn.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(trace_argument(drawn[i], 6), want[i]) << i;
    // The gun hangs from the far shoulder, 20 px below it, and turns with the far arm.
    EXPECT_DOUBLE_EQ(arg(drawn[1], 0), 309);
    EXPECT_DOUBLE_EQ(arg(drawn[1], 1), 410);
    // DrawRotaGraph2F takes x, y, centre x, centre y, scale, angle, picture, transparency and
    // flip. Arguments 2 and 3 are the pivot inside the picture.
    EXPECT_DOUBLE_EQ(arg(drawn[1], 2), 20);
    EXPECT_DOUBLE_EQ(arg(drawn[1], 3), -20);
    EXPECT_DOUBLE_EQ(arg(drawn[1], 5), -1.0);
    // Each shoe covers the lower leg, its top 21 px below the hip.
    EXPECT_DOUBLE_EQ(arg(drawn[4], 3), -21);
}

TEST_F(Rig, FacingLeftMirrorsEveryCellInTheSameOrder) {
    pose_at(300, 400, -1);
    compute_avatar_joints();
    draw_avatar_body();
    const std::vector<std::string> drawn = cells();
    ASSERT_EQ(drawn.size(), 14u);
    // Argument 8 is the horizontal flip flag, and it is set on all 14 cells.
    for (const std::string& line : drawn) EXPECT_EQ(trace_argument(line, 8), "1") << line;
    EXPECT_EQ(trace_argument(drawn[0], 6), "system/arm.png#0");
    EXPECT_DOUBLE_EQ(arg(drawn[0], 0), 291);  // the far arm hangs 9 px left of the neck
    // The near arm is drawn last, at 300 + 4, mirroring its −4 offset facing right.
    EXPECT_DOUBLE_EQ(arg(drawn[13], 0), 304);
}

TEST_F(Rig, EveryYIsDrawnLowerByTheLayoutOffset) {
    core::screen.y_offset = 30;
    pose_at(300, 400, 1);
    draw_avatar();
    const std::vector<std::string> drawn = cells();
    // Six shadow cells plus the 14 body cells. The shadow comes first, so the body's torso1 is at
    // index 6 + 7 = 13.
    ASSERT_EQ(drawn.size(), 20u);
    EXPECT_DOUBLE_EQ(arg(drawn[3], 1), 440);   // body shadow: origin + 10 + 30
    EXPECT_DOUBLE_EQ(arg(drawn[13], 0), 300);  // torso1: x unchanged
    EXPECT_DOUBLE_EQ(arg(drawn[13], 1), 430);
}

struct ShadowCase {
    double origin_x;
    double shift;
};

// Each case expects a shift of (480 − origin_x) / 35: 350 / 35 = 10 at x 130, and −10 at x 830.
TEST_F(Rig, TheShadowLeansAwayFromTheStageCentre) {
    for (const ShadowCase c : {ShadowCase{480, 0}, ShadowCase{130, 10}, ShadowCase{830, -10}}) {
        kit::clear_trace();
        pose_at(c.origin_x, 400, 1);
        compute_avatar_joints();
        draw_avatar_shadow();
        const std::vector<std::string> drawn = cells();
        ASSERT_EQ(drawn.size(), 6u);
        const char* order[] = {"system/arm2_s.png#0", "system/leg_s.png#0", "system/leg_s.png#0",
                               "system/body_s.png#0", "system/arm_s.png#0", "system/head_s.png#0"};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(trace_argument(drawn[i], 6), order[i]);
        EXPECT_DOUBLE_EQ(arg(drawn[3], 0), c.origin_x + c.shift) << c.origin_x;
        EXPECT_DOUBLE_EQ(arg(drawn[3], 1), 410);
        // The body's shadow sits at origin + 10 and the head's at origin + 15.
        EXPECT_DOUBLE_EQ(arg(drawn[5], 1), 415);  // the head's shadow falls lower
    }
}

TEST_F(Rig, TheBackdropCoversTheStageAndThePetCastsNoShadow) {
    core::settings.backdrop_on = 1;
    core::screen.y_offset = 90;
    avatar::state.worn[avatar::pet_kind] = 2;
    pose_at(300, 400, 1);
    draw_avatar();
    draw_pet(0, 1, 150, 522);
    // With the backdrop on, a single DrawBox is made, with its second corner at (960, 540) even
    // with y_offset set to 90.
    ASSERT_EQ(count_trace("DrawBox"), 1);
    EXPECT_EQ(trace_argument(trace_matching("DrawBox", {})[0], 2), "960");
    EXPECT_EQ(trace_argument(trace_matching("DrawBox", {})[0], 3), "540");
    // No shadow cells are drawn under the backdrop; only the worn body variant #2 is.
    EXPECT_EQ(count_trace("DrawRotaGraph2F", "system/pet_body.png#0"), 0);
    EXPECT_EQ(count_trace("DrawRotaGraph2F", "system/pet_leg.png#0"), 0);
    EXPECT_EQ(count_trace("DrawRotaGraph2F", "system/pet_body.png#2"), 1);
}

TEST_F(Rig, NoPetWornDrawsNothingShadowIncluded) {
    avatar::state.worn[avatar::pet_kind] = 0;
    draw_pet(0, 1, 150, 522);
    EXPECT_EQ(cells().size(), 0u);
}

TEST_F(Rig, ThePetStandsOnItsJointsWithItsShadowFirst) {
    avatar::State& a = avatar::state;
    a.worn[avatar::pet_kind] = 3;
    a.pet_pose.tilt = 0;
    a.pet_pose.scale = 1;
    draw_pet(2, -1, 200, 522);
    const std::vector<std::string> drawn = cells();
    // Six shadow cells in variant #0, then seven pet cells in worn variant #3. The face uses frame
    // 2, the first argument of draw_pet.
    ASSERT_EQ(drawn.size(), 13u);
    const char* labels[] = {"system/pet_leg.png#0", "system/pet_leg.png#0",  "system/pet_body.png#0",
                            "system/pet_tail.png#0", "system/pet_leg.png#0", "system/pet_leg.png#0",
                            "system/pet_leg.png#3", "system/pet_leg.png#3",  "system/pet_body.png#3",
                            "system/pet_face.png#2", "system/pet_tail.png#3", "system/pet_leg.png#3",
                            "system/pet_leg.png#3"};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(trace_argument(drawn[i], 6), labels[i]) << i;
    // The pet shadow shifts by (480 − x) / 40, giving 7 at x 200, so the body shadow lands at 207.
    // Its y of 529 is the ground 522 + 7.
    const double sx = (480.0 - 200) / 40;
    EXPECT_DOUBLE_EQ(arg(drawn[2], 0), 200 + sx);  // body shadow
    EXPECT_DOUBLE_EQ(arg(drawn[2], 1), 529);
    EXPECT_DOUBLE_EQ(arg(drawn[6], 0), 198);       // far front leg, facing left
    EXPECT_DOUBLE_EQ(arg(drawn[6], 1), 529);
    // Facing left, the tail root is 21 px to the right of x, at the pet's back.
    EXPECT_DOUBLE_EQ(arg(drawn[10], 0), 221);      // tail root behind it
    EXPECT_DOUBLE_EQ(arg(drawn[10], 1), 518);
    for (const std::string& line : drawn) EXPECT_EQ(trace_argument(line, 8), "1");
}

struct FlashCase {
    int facing;
    double scale;
    double recoil;
    double x, y, cx;
};

TEST_F(Rig, TheMuzzleFlashSitsAheadOfTheMuzzlePoint) {
    // Facing right, the flash sits 70 px ahead and 10 below the point. Recoil ±0.22 pulls it back
    // 18.8 and up 16.5. Facing left mirrors x and moves the pivot to 124. At scale 1.5 the 70 px
    // reach becomes 105.
    for (const FlashCase c : {FlashCase{1, 1, -0.22, 300 + 70 - 18.8, 400 + 10 - 16.5, 0},
                              FlashCase{-1, 1, 0.22, 300 - 70 + 18.8, 400 + 10 - 16.5, 124},
                              FlashCase{1, 1.5, 0, 300 + 105 - 10, 410, 0}}) {
        kit::clear_trace();
        pose_at(0, 0, c.facing).scale = c.scale;
        avatar::draw_muzzle_flash(1, 300, 400, c.recoil);
        const std::vector<std::string> drawn = cells();
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(trace_argument(drawn[0], 6), "system/gunflash.png#1");
        // The tolerance of 1e-3 covers the rounding of the recoil offsets.
        EXPECT_NEAR(arg(drawn[0], 0), c.x, 1e-3);
        EXPECT_NEAR(arg(drawn[0], 1), c.y, 1e-3);
        EXPECT_DOUBLE_EQ(arg(drawn[0], 2), c.cx);
        // Argument 4, the drawn scale, follows the pose scale.
        EXPECT_DOUBLE_EQ(arg(drawn[0], 4), c.scale);
    }
}

}  // namespace
