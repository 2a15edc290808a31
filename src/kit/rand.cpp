// Chance: GetRand over a Mersenne Twister, seeded from the run options for
// reproducible runs.
#include <cstdint>
#include <random>

#include "kit/kit_core.h"

namespace kit {

namespace {

std::mt19937 engine{std::random_device{}()};

}  // namespace

void rand_reset(const RunOptions& options) {
    engine.seed(options.seeded ? options.seed : std::random_device{}());
}

}  // namespace kit

int GetRand(int n) {
    if (n <= 0) return 0;
    // Scales one 32-bit draw onto 0..n, the same on every standard library.
    uint64_t draw = kit::engine();
    return static_cast<int>((draw * (static_cast<uint64_t>(n) + 1)) >> 32);
}

int SRand(int seed) {
    kit::engine.seed(static_cast<unsigned>(seed));
    return 0;
}
