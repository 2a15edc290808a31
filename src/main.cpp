// Entry point: the shell's start-up runs the whole program.
#include "shell/startup.h"

int main(int argc, char** argv) { return shell::reelwise_main(argc, argv); }
