// The settings of system/sys.txt, read once at start-up.
#pragma once

#include "kit/text16.h"

namespace core {

struct Settings {
    int settings_incomplete = 0;   // one of the first three lines of sys.txt is missing or empty
    int question_set_limit = 24;
    FixedText<100> title_text;
    FixedText<100> version_suffix;
    FixedText<100> web_address;
    FixedText<42> font_name;
    int font_charset = 0;
    int font_plain = 0;
    int skip_hopeless_third = 1;
    int wrong_wait_frames = 7;
    int bonus_coins_flag = 0;
    int backdrop_on = 0;
    int backdrop_r = 0;
    int backdrop_g = 0;
    int backdrop_b = 0;
    int natural_size_pictures = 0;
};

extern Settings settings;

// Reads system/sys.txt into the settings; a missing or empty first, second
// or third line stores that line's default, sets settings_incomplete and
// stops reading.
void read_settings();

// Leading decimal number of a text (after blanks, with an optional sign);
// no digits give 0, an over-long number saturates at the int limits.
int parse_int16(const char16_t* text);

}  // namespace core
