// The shell's test helpers (run folder, headless kit, frames, trace queries)
// serve the slot's scenarios as well.
#include "shell/shell_test_support.cpp"
