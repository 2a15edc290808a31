// A capsule's prize: one of the unowned variants of its tier, every one
// equally likely whatever its kind. Variant 0 of a kind is never in a capsule.
#include <cstdlib>

#include "avatar/shop.h"
#include "core/assets.h"
#include "avatar/avatar_state.h"
#include "core/value_helpers.h"
#include "kit/kit.h"

namespace avatar {

namespace {

constexpr int arm_kind = 3;
constexpr int leg_kind = 4;
constexpr int prize_code_per_tier = 100;  // last_prize = tier x 100 + kind
constexpr int popped_up_mark = 1000;      // added once the menu pad has shown it

struct Range {
    int lo = 1;  // 1..0: nothing
    int hi = 0;
};

// The variants of `kind` that tier `tier` offers, with c variants in the strip.
Range tier_range(int kind, int tier, int c) {
    const int third = c / 3;
    if (kind == avatar::pet_kind) return tier == 4 ? Range{1, c - 1} : Range{};
    if (kind == arm_kind || kind == leg_kind) {
        if (tier == 1) return {1, 2 * third};
        if (tier == 2) return {2 * third + 1, c - 1};
        return {};
    }
    if (tier == 1) return {1, third};
    if (tier == 2) return {third + 1, 2 * third};
    if (tier == 3) return {2 * third + 1, c - 1};
    return {};
}

}  // namespace

int draw_capsule(int tier) {
    avatar::State& a = avatar::state;
    const int t = std::abs(tier);
    if (t < 1 || t > avatar::shop_tiers) return -1;
    Range ranges[avatar::costume_kinds];
    int unowned[avatar::costume_kinds];
    for (int kind = 0; kind < avatar::costume_kinds; ++kind) {
        ranges[kind] = tier_range(kind, t, core::assets.part_count[kind]);
        unowned[kind] = count_not_one(a.owned[kind].data(), ranges[kind].lo, ranges[kind].hi);
    }
    const int total = sum_ints(unowned, avatar::costume_kinds);
    if (total < 1) return -1;
    const int h = GetRand(total - 1);
    if (tier < 0) return 1;

    int before = 0;
    int kind = 0;
    while (before + unowned[kind] <= h) before += unowned[kind++];
    int wanted = h - before + 1;
    int variant = ranges[kind].lo;
    for (;; ++variant) {
        if (a.owned[kind][variant] != 1 && --wanted == 0) break;
    }
    a.owned[kind][variant] = 1;
    a.prize_kind = kind;
    a.prize_variant = variant;
    a.last_prize = t * prize_code_per_tier + kind;
    return 1;
}

void prize_popped_up() { avatar::state.last_prize += popped_up_mark; }

void forget_prize() { avatar::state.last_prize = 0; }

}  // namespace avatar
