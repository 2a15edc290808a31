// Card fields written as HTML (flashcard packages, CSV files that say
// "#html:true") turned into the plain text a question shows, with the
// picture or sound the field holds.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace question_bank {

struct FieldContent {
    std::u16string text;     // tags gone, entities decoded, line breaks for <br>, <div>, <p>, <li>
    std::u16string picture;  // the src of the first <img>, entities decoded
    std::u16string sound;    // the name of the first [sound:NAME]
};

FieldContent html_field(std::u16string_view html);

// The cards of a cloze field ("{{c1::hidden::hint}}"), one for each cloze
// number in ascending order: the question with that number's gaps shown as
// "[...]" (or "[hint]") and the other gaps filled in, the answer the hidden
// texts of that number joined by ", ". Both still HTML. Empty when the
// field has no cloze.
std::vector<std::pair<std::u16string, std::u16string>> cloze_cards(std::u16string_view field);

}  // namespace question_bank
