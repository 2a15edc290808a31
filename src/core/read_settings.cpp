// system/sys.txt, read once at start-up into the settings.
#include "core/sys_settings.h"

#include <climits>

#include "kit/kit.h"

namespace core {

namespace {

// The values below fill a required line that is missing or empty.
constexpr const char16_t* settings_path = u"system/sys.txt";
constexpr const char16_t* default_title = u"Reelwise";
constexpr const char16_t* default_version_suffix = u"X";
constexpr const char16_t* default_web_address = u"https://example.org/reelwise/";

// Read buffer sizes in units, one for each group of lines in the file.
constexpr int text_line_units = 100;   // lines 1..3
constexpr int font_line_units = 40;    // lines 4 and 5
constexpr int number_line_units = 12;  // lines 6..10

// Line 5: the kit's character-set codes, by the word that names them.
struct CharsetWord {
    const char16_t* word;
    int charset;
};
// A line that matches none of these words leaves the default charset.
constexpr CharsetWord charset_words[] = {
    {u"DEFAULT", DX_CHARSET_DEFAULT}, {u"SHFTJIS", DX_CHARSET_SHFTJIS},
    {u"HANGEUL", DX_CHARSET_HANGEUL}, {u"BIG5", DX_CHARSET_BIG5},
    {u"GB2312", DX_CHARSET_GB2312},
};

constexpr int max_wrong_wait_frames = 300;
constexpr int bonus_coins_code = 10;
constexpr int first_backdrop_code = 11;  // RRRGGGBBB; 11 itself is black

// True only when both strings end at the same point with every unit equal.
bool same_text(const char16_t* a, const char16_t* b) {
    for (; *a && *a == *b; ++a, ++b) {}
    return *a == *b;
}

int read_number_line(int file) {
    char16_t line[number_line_units] = {};
    // A failed read counts as 0.
    if (FileRead_gets(line, number_line_units, file) < 0) return 0;
    return parse_int16(line);
}

// Lines 1..3 are required: false when the line is missing or empty. A line
// that starts with a NUL (a UTF-16 file without its mark, read as 8-bit
// text) holds no text either.
bool read_required_line(int file, FixedText<100>& field, const char16_t* fallback) {
    if (FileRead_gets(field.text, text_line_units, file) >= 1 && !field.empty()) return true;
    field.set(fallback);
    // A missing required line also marks the settings incomplete.
    settings.settings_incomplete = 1;
    return false;
}

void apply_backdrop_code(int v) {
    if (v == bonus_coins_code) settings.bonus_coins_flag = 1;
    // Code 10 only sets the bonus flag and leaves the backdrop off; below 11 nothing else changes.
    if (v < first_backdrop_code) return;
    settings.backdrop_on = 1;
    if (v == first_backdrop_code) return;  // black: the colours keep their 0
    // Each three-digit group is capped at 255: 255128000 gives 255, 128, 0, and 999999999 gives
    // 255 for each colour.
    settings.backdrop_r = v / 1000000 < 255 ? v / 1000000 : 255;
    settings.backdrop_g = v % 1000000 / 1000 < 255 ? v % 1000000 / 1000 : 255;
    settings.backdrop_b = v % 1000 < 255 ? v % 1000 : 255;
}

void read_optional_lines(int file) {
    char16_t line[font_line_units] = {};
    if (FileRead_gets(line, font_line_units, file) >= 1) {
        settings.font_name.clear();
        settings.font_name.set(line);
    }

    // A failed read is emptied so that no word matches and DEFAULT stays.
    if (FileRead_gets(line, font_line_units, file) < 0) line[0] = 0;
    settings.font_charset = DX_CHARSET_DEFAULT;
    for (const CharsetWord& w : charset_words)
        if (same_text(line, w.word)) settings.font_charset = w.charset;

    settings.font_plain = read_number_line(file);
    settings.skip_hopeless_third = read_number_line(file);
    const int wait = read_number_line(file);
    // A wait below 1 becomes 0, and 500 becomes 300.
    settings.wrong_wait_frames = wait < 1 ? 0 : wait > max_wrong_wait_frames ? max_wrong_wait_frames : wait;
    apply_backdrop_code(read_number_line(file));
    settings.natural_size_pictures = read_number_line(file);
}

}  // namespace

// Skips leading blanks, takes one sign, then reads digits up to the first other unit; no digits
// give 0. The magnitude saturates at INT_MAX + 1, so "-2147483648" gives INT_MIN while larger
// positive numbers give INT_MAX.
int parse_int16(const char16_t* text) {
    if (!text) return 0;
    while (*text == u' ' || *text == u'\t') ++text;
    bool negative = false;
    if (*text == u'-' || *text == u'+') negative = *text++ == u'-';
    long long v = 0;
    for (; *text >= u'0' && *text <= u'9'; ++text) {
        v = v * 10 + (*text - u'0');
        if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) return static_cast<int>(-v);
    return v > INT_MAX ? INT_MAX : static_cast<int>(v);
}

void read_settings() {
    const int file = FileRead_open(settings_path);
    // The required lines stop at the first failure, so the lines after it are left unread and the
    // optional settings keep their values.
    if (read_required_line(file, settings.title_text, default_title) &&
        read_required_line(file, settings.version_suffix, default_version_suffix) &&
        read_required_line(file, settings.web_address, default_web_address))
        read_optional_lines(file);
    if (file > 0) FileRead_close(file);
}

}  // namespace core
