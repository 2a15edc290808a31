// Start-up settings from system/sys.txt, read once and never written.
#pragma once

namespace shell {

// Reads system/sys.txt into the settings of shell::state; a missing or empty
// first, second or third line stores that line's default, sets
// settings_incomplete and stops reading.
void read_settings();

// Leading decimal number of a text (after blanks, with an optional sign);
// no digits give 0, an over-long number saturates at the int limits.
int parse_int16(const char16_t* text);

}  // namespace shell
