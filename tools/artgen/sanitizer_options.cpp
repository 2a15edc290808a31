// In the sanitizer builds artgen runs as a build step. fontconfig keeps its
// caches until the process ends, which the leak checker would report as
// leaks and fail the build; memory errors are still caught.
extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options() {
    return "detect_leaks=0";
}
