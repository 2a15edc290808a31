// Back to the state the program starts with, in every subsystem (tests).
#pragma once

void reset_game();
