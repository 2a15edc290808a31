// CSV and tab-separated question files: one card a row, the first column the
// question and the second the answer. Quoted fields follow RFC 4180 (commas,
// doubled quotes and line breaks inside quotes); "#" lines are comments, and
// the header lines flashcard apps write ("#separator:tab", "#html:true") are
// read as the file's settings. A first row that only names its columns
// ("Front,Back") is no card.
#include <algorithm>
#include <string>

#include "kit/outside_file.h"
#include "question_bank/card_text.h"
#include "question_bank/html_text.h"
#include "question_bank/question_bank.h"

namespace question_bank {

namespace {

// More bytes than 1001 rows of any sensible sheet; the rest is not read.
constexpr size_t max_csv_bytes = 16u << 20;

char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

std::u16string lowered(std::u16string_view text) {
    std::u16string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lower);
    return out;
}

struct CsvSettings {
    char16_t separator;
    bool html = false;
};

// "#separator:NAME" and "#html:true"; other "#" lines say nothing we use.
void read_setting(std::u16string_view line, CsvSettings& settings) {
    const std::u16string text = lowered(line);
    constexpr std::u16string_view separator_key = u"#separator:";
    constexpr std::u16string_view html_key = u"#html:";
    if (text.starts_with(separator_key)) {
        const std::u16string_view value = std::u16string_view(line).substr(separator_key.size());
        const std::u16string name = lowered(value);
        struct Named {
            std::u16string_view name;
            char16_t separator;
        };
        static constexpr Named names[] = {{u"tab", u'\t'},  {u"comma", u','}, {u"semicolon", u';'},
                                          {u"space", u' '}, {u"pipe", u'|'},  {u"colon", u':'}};
        for (const Named& n : names)
            if (name == n.name) settings.separator = n.separator;
        if (value.size() == 1) settings.separator = value[0];
    } else if (text.starts_with(html_key)) {
        settings.html = text.substr(html_key.size()) == u"true";
    }
}

// A first row like these names the columns.
bool header_row(const std::u16string& question, const std::u16string& answer) {
    struct Names {
        std::u16string_view question;
        std::u16string_view answer;
    };
    static constexpr Names headers[] = {{u"front", u"back"},        {u"question", u"answer"},
                                        {u"term", u"definition"},   {u"word", u"meaning"},
                                        {u"word", u"translation"},  {u"q", u"a"},
                                        {u"問題", u"答え"},          {u"質問", u"答え"}};
    const std::u16string q = lowered(question), a = lowered(answer);
    return std::any_of(std::begin(headers), std::end(headers),
                       [&](const Names& h) { return q == h.question && a == h.answer; });
}

// The text a cell gives a row. In an HTML file a cell holding a picture or a
// sound becomes the file's name, a picture or sound of the question folder.
std::u16string cell_text(const std::u16string& cell, bool html, bool question) {
    if (!html) return fold_lines(cell, question);
    const FieldContent field = html_field(cell);
    if (question && !field.picture.empty()) return field.picture;
    const std::u16string text = fold_lines(field.text, question);
    if (question && text.empty() && !field.sound.empty()) return field.sound;
    return text;
}

class CsvParser {
public:
    CsvParser(std::u16string_view text, char16_t separator) : text_(text), settings_{separator} {}

    void read(std::vector<CardPair>& cards) {
        bool first_row = true;
        while (at_ < text_.size() && static_cast<int>(cards.size()) <= max_text_pairs) {
            if (text_[at_] == u'#') {
                const size_t start = at_;
                skip_line();
                if (first_row) read_setting(trimmed_line(start), settings_);
                continue;
            }
            std::u16string cells[2];
            const int count = read_row(cells);
            if (count < 2) continue;  // an empty line or a lone cell is no card
            CardPair card{cell_text(cells[0], settings_.html, true), cell_text(cells[1], settings_.html, false)};
            const bool header = first_row && header_row(card.question, card.answer);
            first_row = false;
            if (header || card.question.empty() || card.answer.empty()) continue;
            cards.push_back(std::move(card));
        }
    }

private:
    bool line_end(size_t k) const { return text_[k] == u'\n' || text_[k] == u'\r'; }

    // Moves past a line end (CR LF, LF or CR).
    void skip_line_end() {
        if (at_ < text_.size() && text_[at_] == u'\r') ++at_;
        if (at_ < text_.size() && text_[at_] == u'\n') ++at_;
    }

    void skip_line() {
        while (at_ < text_.size() && !line_end(at_)) ++at_;
        skip_line_end();
    }

    std::u16string_view trimmed_line(size_t start) const {
        size_t end = at_;
        while (end > start && line_end(end - 1)) --end;
        return text_.substr(start, end - start);
    }

    // Reads one row; keeps its first two cells and returns how many it had.
    int read_row(std::u16string (&cells)[2]) {
        int count = 0;
        for (;;) {
            std::u16string scratch;
            std::u16string& cell = count < 2 ? cells[count] : scratch;
            read_cell(cell);
            ++count;
            if (at_ < text_.size() && text_[at_] == settings_.separator) {
                ++at_;
                continue;
            }
            skip_line_end();
            break;
        }
        return count == 1 && cells[0].empty() ? 0 : count;
    }

    void read_cell(std::u16string& cell) {
        if (at_ < text_.size() && text_[at_] == u'"') {
            ++at_;
            while (at_ < text_.size()) {
                const char16_t c = text_[at_++];
                if (c != u'"') {
                    cell += c;
                } else if (at_ < text_.size() && text_[at_] == u'"') {
                    cell += u'"';
                    ++at_;
                } else {
                    break;
                }
            }
        }
        // Unquoted text, or whatever stands after a closing quote.
        while (at_ < text_.size() && text_[at_] != settings_.separator && !line_end(at_)) cell += text_[at_++];
    }

    std::u16string_view text_;
    CsvSettings settings_;
    size_t at_ = 0;
};

}  // namespace

int parse_csv_set(const unsigned char* bytes, size_t size, bool cut, bool tab, const char16_t* file,
                  QuestionSet& set) {
    const std::u16string text = decode_text_bytes(bytes, size, cut);
    std::vector<CardPair> cards;
    CsvParser(text, tab ? u'\t' : u',').read(cards);
    return store_cards(cards, file, set);
}

int read_csv_set(const char16_t* path, const char16_t* file, bool tab, QuestionSet& set) {
    std::string bytes;
    const kit::OutsideRead read = kit::read_outside_file(kit::path_bytes(path), max_csv_bytes, bytes);
    if (!read.opened) {
        report_file(file, "cannot be opened, not used");
        return 0;
    }
    if (read.cut) report_file(file, "larger than 16 MB, only its start read");
    return parse_csv_set(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), read.cut, tab, file,
                         set);
}

}  // namespace question_bank
