// Back to the state the program starts with, in every subsystem (tests).
#pragma once

namespace shell {

void reset_game();

}  // namespace shell
