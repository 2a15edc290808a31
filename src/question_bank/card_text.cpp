/*
 * Shared helpers for the card readers: decode_text_bytes chooses an encoding from the byte-order
 * mark or from UTF-8 validity, fold_lines turns a card text into a single row text, and
 * store_cards copies card pairs into the set's rows.
 */
#include "question_bank/card_text.h"

#include <cstdio>
#include <string>

#include "kit/encoding.h"
#include "kit/text16.h"
#include "question_bank/text_buffers.h"

namespace question_bank {

namespace {

// Besides ASCII blanks, the ideographic space (U+3000) and the no-break space (U+00A0) also count
// as blanks.
bool blank(char16_t c) { return c == u' ' || c == u'\t' || c == 0x3000 || c == 0xA0; }
bool line_break(char16_t c) { return c == u'\n' || c == u'\r'; }

}  // namespace

std::u16string fold_lines(std::u16string_view text, bool question) {
    std::u16string out;
    out.reserve(text.size());
    bool pending_space = false;
    bool pending_break = false;
    bool slash_used = false;
    for (const char16_t c : text) {
        if (line_break(c)) {
            pending_break = true;
        } else if (blank(c)) {
            pending_space = true;
        } else {
            // Breaks and blanks are only pending flags, so leading and trailing ones never reach
            // the output. For a question, "a\n b\nc" gives "a/b c".
            if (!out.empty() && pending_break && question && !slash_used) {
                out += u'/';
                slash_used = true;
            } else if (!out.empty() && (pending_break || pending_space)) {
                out += u' ';
            }
            pending_break = pending_space = false;
            out += c;
        }
    }
    return out;
}

std::u16string decode_text_bytes(const unsigned char* bytes, size_t size, bool cut) {
    // No branch yields more units than input bytes, so size + 1 leaves room; the resize below
    // trims the string to the decoded count.
    std::u16string out(size + 1, u'\0');
    size_t units;
    if (size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        units = kit::encoding::decode_utf16le(bytes + 2, size - 2, out.data(), out.size());
    } else if (size >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) {
        // Big-endian text is byte-swapped into a copy so that the little-endian decoder can read
        // it; an odd final byte is left unswapped.
        std::string swapped(reinterpret_cast<const char*>(bytes) + 2, size - 2);
        for (size_t i = 0; i + 1 < swapped.size(); i += 2) std::swap(swapped[i], swapped[i + 1]);
        units = kit::encoding::decode_utf16le(reinterpret_cast<const unsigned char*>(swapped.data()),
                                              swapped.size(), out.data(), out.size());
    } else if (kit::encoding::valid_utf8(bytes, size, cut)) {
        // A UTF-8 mark is dropped only after the bytes have passed the validity check; CP932 input
        // keeps all of its bytes.
        const bool mark = size >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF;
        const size_t skip = mark ? 3 : 0;
        units = kit::encoding::decode_utf8(bytes + skip, size - skip, out.data(), out.size());
    } else {
        units = kit::encoding::decode_cp932(bytes, size, out.data(), out.size());
    }
    out.resize(units);
    return out;
}

void report_file(const char16_t* file, const char* what) {
    std::fprintf(stderr, "questions: %s: %s\n", kit::to_utf8(file).c_str(), what);
}

int store_cards(const std::vector<CardPair>& cards, const char16_t* file, QuestionSet& set) {
    // Returning here leaves every row of `set` untouched.
    if (static_cast<int>(cards.size()) < min_card_pairs) {
        report_file(file, "fewer than four cards, not used");
        return 0;
    }
    if (static_cast<int>(cards.size()) > max_text_pairs) report_file(file, "more than 1001 cards, the first 1001 used");
    int count = 0;
    for (const CardPair& card : cards) {
        // Rows at index max_text_pairs and beyond are never written.
        if (count == max_text_pairs) break;
        QuestionRow& row = set.rows[count++];
        char16_t text[row_text_size];
        copy_units(text, row_text_size, card.question.c_str(), card.question.size());
        set_row_text(row.question, text);
        copy_units(text, row_text_size, card.answer.c_str(), card.answer.size());
        set_row_text(row.answer, text);
    }
    return count;
}

}  // namespace question_bank
