// The drawing scale of a question picture: large pictures shrink and small
// ones grow, in steps, by their width (wide pictures) or height (tall ones).
#include "quiz/question_screen.h"
#include "core/sys_settings.h"

namespace quiz {

namespace {

struct ScaleStep {
    int min;       // the step applies from this size up
    double scale;
};

// Wide pictures (w x 9 >= h x 16), by width; above 1920 the width fits 960.
constexpr int wide_fit_above = 1920;
constexpr double wide_fit_w = 960.0;
constexpr ScaleStep wide_steps[] = {
    {1441, 0.5},
    {961, 0.66},
    {481, 1.0},
    {241, 2.0},
    {0, 4.0},
};
// Tall pictures, by height; above 1088 the height fits the question area.
constexpr int tall_fit_above = 1088;
constexpr double tall_fit_h = 544.0;
constexpr ScaleStep tall_steps[] = {
    {817, 0.5},
    {545, 0.66},
    {273, 1.0},
    {137, 2.0},
    {0, 4.0},
};

double step_scale(const ScaleStep (&steps)[5], int size) {
    for (const ScaleStep& step : steps)
        if (size >= step.min) return step.scale;
    return steps[4].scale;
}

}  // namespace

double picture_scale_for(int w, int h) {
    if (core::settings.natural_size_pictures) return 1.0;
    if (w * 9 >= h * 16) return w > wide_fit_above ? wide_fit_w / w : step_scale(wide_steps, w);
    return h > tall_fit_above ? tall_fit_h / h : step_scale(tall_steps, h);
}

}  // namespace quiz
