// The two question-file readers. A file that begins with the UTF-16 LE
// byte-order mark goes through the kit's text reader; every other file is
// read as 8-bit lines of at most 269 bytes (line feed included), decoded as
// UTF-8 when the file is valid UTF-8 and as CP932 otherwise.
#include <string>

#include "kit/encoding.h"
#include "kit/kit.h"
#include "kit/outside_file.h"
#include "platform/platform.h"
#include "question_bank/question_bank.h"

namespace question_bank {

using namespace question_bank;

namespace {

constexpr int utf16_line_buffer = 250;  // FileRead_gets: 249 units and the terminator
constexpr size_t max_line_bytes = 269;  // an 8-bit line, line feed included
constexpr size_t signature_bytes = 270;  // what the encoding test looks at
constexpr int max_lines = 2 * max_text_pairs;
// Enough bytes for every line that can be used: each line is at most 269
// bytes plus the CR of a CR LF, after a UTF-8 byte-order mark.
constexpr size_t max_file_bytes = max_lines * (max_line_bytes + 1) + 3;

// Loading scratch: the file being read (loading runs once, on one thread).
unsigned char file_bytes[max_file_bytes];

using kit::encoding::is_cp932_lead;
using kit::encoding::is_utf8_continuation;

// Length of the next line in bytes (its line feed included): what fgets
// would return in a 270-byte buffer, moved back so that no character is cut.
size_t next_line_length(const unsigned char* s, size_t n, bool utf8) {
    size_t len = 0;
    while (len < n && len < max_line_bytes) {
        if (s[len++] == '\n') return len;
    }
    if (len == n) return len;
    if (utf8) {
        while (len > 1 && is_utf8_continuation(s[len])) --len;
    } else {
        size_t i = 0;
        while (i < len) {
            const size_t step = is_cp932_lead(s[i]) ? 2 : 1;
            if (i + step > len) break;
            i += step;
        }
        if (i > 0) len = i;
    }
    return len;
}

// CR LF becomes LF, as text mode reads it; a lone CR stays.
size_t drop_cr_before_lf(unsigned char* s, size_t n) {
    size_t out = 0;
    for (size_t i = 0; i < n; ++i) {
        if (s[i] == '\r' && i + 1 < n && s[i + 1] == '\n') continue;
        s[out++] = s[i];
    }
    return out;
}

// Splits the bytes into lines and pairs them. `cut`: the bytes are the start
// of a longer file, so a character cut by their end does not make them invalid.
int parse_lines(const unsigned char* bytes, size_t size, bool cut, QuestionSet& set) {
    const bool utf8 = kit::encoding::valid_utf8(bytes, size, cut);
    if (utf8 && size >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
        bytes += 3;
        size -= 3;
    }
    int q = 0;
    bool answer_line = false;
    size_t at = 0;
    while (q < max_text_pairs && at < size) {
        const size_t len = next_line_length(bytes + at, size - at, utf8);
        const size_t text_len = bytes[at + len - 1] == '\n' ? len - 1 : len;
        QuestionRow& row = set.rows[q];
        char16_t line[row_text_size];
        if (utf8)
            kit::encoding::decode_utf8(bytes + at, text_len, line, row_text_size);
        else
            kit::encoding::decode_cp932(bytes + at, text_len, line, row_text_size);
        set_row_text(answer_line ? row.answer : row.question, line);
        at += len;
        if (answer_line) ++q;
        answer_line = !answer_line;
    }
    return q;
}

// Reads the start of a file into file_bytes: every byte a usable line can
// come from, however large the file (a named pipe or a folder is not opened).
kit::OutsideRead read_file_start(const char16_t* path) {
    return kit::read_outside_file(kit::path_bytes(path), file_bytes, max_file_bytes);
}

int parse_file_start(const kit::OutsideRead& start, QuestionSet& set) {
    return parse_lines(file_bytes, drop_cr_before_lf(file_bytes, start.size), start.cut, set);
}

}  // namespace

int parse_8bit_pairs(const unsigned char* bytes, size_t size, QuestionSet& set) {
    return parse_lines(bytes, size, false, set);
}

int read_8bit_pairs(const char16_t* path, QuestionSet& set) {
    const kit::OutsideRead start = read_file_start(path);
    return start.opened ? parse_file_start(start, set) : 0;
}

int read_utf16_pairs(const char16_t* path, QuestionSet& set) {
    const int file = FileRead_open(path);
    if (file == 0) return 0;
    int q = 0;
    if (!FileRead_eof(file)) {
        while (q < max_text_pairs) {
            QuestionRow& row = set.rows[q];
            char16_t line[utf16_line_buffer];
            const int question_units = FileRead_gets(line, utf16_line_buffer, file);
            set_row_text(row.question, line);
            if (question_units < 1) break;
            const int answer_units = FileRead_gets(line, utf16_line_buffer, file);
            set_row_text(row.answer, line);
            if (answer_units < 1) break;
            ++q;
            if (FileRead_eof(file)) break;
        }
    }
    FileRead_close(file);
    return q;
}

int read_question_file(const char16_t* path, QuestionSet& set) {
    const kit::OutsideRead start = read_file_start(path);
    if (!start.opened) return 0;
    // The encoding test sees the file's first bytes in a zero-filled buffer.
    unsigned char first_line[signature_bytes] = {};
    for (size_t i = 0; i < start.size && i < signature_bytes - 1; ++i) first_line[i] = file_bytes[i];
    int unicode = IS_TEXT_UNICODE_SIGNATURE;
    set.unicode = IsTextUnicode(first_line, signature_bytes, &unicode) != 0;
    if (set.unicode) return read_utf16_pairs(path, set);
    return parse_file_start(start, set);
}

}  // namespace question_bank
