// Fuzzes the HTML-to-text conversion of card fields and the cloze cards.
#include <cstddef>
#include <cstdint>
#include <string>

#include "question_bank/html_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Two input bytes make one unit, low byte first; an odd last byte is dropped.
    std::u16string text(size / 2, u'\0');
    for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    const question_bank::FieldContent field = question_bank::html_field(text);
    // Conversion to text may never lengthen the field, and no cloze answer may be longer than the
    // input.
    if (field.text.size() > text.size()) __builtin_trap();
    for (const auto& [question, answer] : question_bank::cloze_cards(text))
        if (answer.size() > text.size()) __builtin_trap();
    return 0;
}
