// The value lists the options screen steps through; 0 is the implicit value
// before the first entry and the entries after the last value are 0.
#pragma once

#include <array>

namespace options {

using StepList = std::array<int, 10>;
using RealStepList = std::array<double, 10>;

constexpr StepList quick_base_steps = {300, 600, 900, 1200, 1500, 2000, 2500, 3000, 4000, 0};
constexpr StepList review_threshold_steps = {3000, 5000, 7000, 9000, 11000, 13000, 15000, 17000, 20000, 99000};
constexpr StepList text_style_steps = {1, 2, 3};
constexpr RealStepList reel_scale_steps = {0.33, 0.5, 0.66, 0.8, 1.0};

// The reel sizes shown as 0..5; 0.0 is the small layout before 0.33.
constexpr std::array<double, 6> reel_scales_shown = {0.0, 0.33, 0.5, 0.66, 0.8, 1.0};

}  // namespace options
