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

}  // namespace core
