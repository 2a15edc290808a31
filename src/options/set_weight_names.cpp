/*
 * Keeps each set's weight under the set's name in a tab-separated text file, so a weight follows
 * its set when set numbers shift. read_set_weight_names parses the file into the file-scope record
 * and accepts it only if every numbered line matches the weight the main save holds for that
 * number. apply_set_weight_names then gives each loaded set the weight stored under its name.
 * write_set_weight_names writes the loaded sets with their numbers, followed by up to 200
 * remembered sets with number 0. The record is the state these three calls share, so apply does
 * nothing without an accepted read, and write carries over only the remembered entries of that
 * read.
 */
#include "options/set_weight_names.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "question_bank/question_bank_state.h"
#include "kit/outside_file.h"
#include "platform/platform.h"

namespace options {

namespace {

// A file larger than 256 KiB comes back cut and is ignored entirely.
constexpr size_t max_record_bytes = 256 * 1024;
constexpr size_t max_remembered = 200;   // sets that are gone, kept for their return
constexpr int max_weight = 10;
constexpr std::string_view header = "# Reelwise set weights: set number (0: not loaded), weight, name\n";

struct NamedWeight {
    int number = 0;  // set number when written, 0 for a set that was not loaded
    int weight = 1;
    std::u16string name;
};

struct Record {
    bool usable = false;
    std::vector<NamedWeight> entries;
};
// The record is reset on every read and gets entries only when the file is accepted, so a rejected
// file leaves nothing for write to remember.
Record record;

// A text set goes by its file name, a media set by its folder name and a
// slash, so a file and a folder of the same name stay apart.
std::u16string set_name(int number) {
    const question_bank::State& bank = question_bank::state;
    // Numbers up to text_set_count are text sets; higher numbers are media sets, which get a
    // trailing slash.
    if (number <= bank.text_set_count) return std::u16string(bank.listed_names[number - 1].text);
    return std::u16string(bank.bank.set(number).set_label.text) + u"/";
}

// The name is the rest of its line: only the backslash and line breaks are escaped.
std::string escaped(const std::string& name) {
    // A backslash is doubled, and each line break becomes a backslash escape: a\b is written as
    // a\\b.
    std::string out;
    for (char c : name) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

std::string unescaped(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A lone trailing backslash is kept as it is; an unknown escape yields the character after
        // the backslash, so \t reads as t.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

bool parse_int(std::string_view& text, int* out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *out);
    // The number must be followed at once by a tab; on success the number and the tab are removed
    // from the front of the text.
    if (ec != std::errc{} || end == text.data() + text.size() || *end != '\t') return false;
    text.remove_prefix(static_cast<size_t>(end - text.data()) + 1);
    return true;
}

// "number<TAB>weight<TAB>name"; false for anything else.
bool parse_line(std::string_view line, NamedWeight& entry) {
    // The name after the second tab must not be empty.
    if (!parse_int(line, &entry.number) || !parse_int(line, &entry.weight) || line.empty()) return false;
    // A number outside 0..max_sets rejects the line, while an out-of-range weight is clamped
    // instead: 15 becomes 10.
    if (entry.number < 0 || entry.number > question_bank::max_sets) return false;
    entry.weight = std::clamp(entry.weight, -max_weight, max_weight);
    entry.name = kit::name_from_bytes(unescaped(line));
    return true;
}

// Each set number at most once, and its weight the one the main save holds there.
bool agrees_with(const std::vector<NamedWeight>& entries, const SaveRecord& save) {
    // Lines with number 0 are skipped, since a set that was not loaded has no place in the main
    // save.
    bool seen[question_bank::max_sets + 1] = {};
    for (const NamedWeight& e : entries) {
        if (e.number == 0) continue;
        if (seen[e.number]) return false;
        seen[e.number] = true;
        // The stored weight is clamped the same way as when it is read, so a save holding 14
        // agrees with a line of weight 10.
        const int kept = std::clamp(get_int(save, save_layout::set_weight + 4 * e.number), -max_weight, max_weight);
        if (kept != e.weight) return false;
    }
    return true;
}

// Exact name match, returning the first entry found.
const NamedWeight* find(const std::vector<NamedWeight>& entries, const std::u16string& name) {
    for (const NamedWeight& e : entries)
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace

void read_set_weight_names(const SaveRecord* save) {
    record = Record{};
    // Without a good main save the record stays empty, so apply does nothing.
    if (!save) return;
    std::string bytes;
    const kit::OutsideRead read = kit::read_outside_file(kit::path_bytes(set_names_path), max_record_bytes, bytes);
    // A missing, unreadable or over-size file leaves the record unusable.
    if (!read.opened || read.failed || read.cut) return;
    std::vector<NamedWeight> entries;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        const std::string_view line(bytes.data() + start, end - start);
        start = end + 1;
        NamedWeight entry;
        // Comments, blank lines, malformed lines and repeated names are skipped; the first line
        // with a given name wins.
        if (line.empty() || line[0] == '#' || !parse_line(line, entry) || find(entries, entry.name)) continue;
        entries.push_back(std::move(entry));
    }
    // A single disagreeing entry discards the whole file.
    if (!agrees_with(entries, *save)) return;
    record.usable = true;
    record.entries = std::move(entries);
}

void apply_set_weight_names() {
    if (!record.usable) return;
    const question_bank::State& bank = question_bank::state;
    for (int number = 1; number <= bank.bank.set_count; ++number) {
        const NamedWeight* kept = find(record.entries, set_name(number));
        // Every loaded set is assigned a weight, replacing the one read by number: a set with no
        // line gets 1.
        question_bank::set_set_weight(number, kept ? kept->weight : 1);
    }
}

bool write_set_weight_names() {
    const question_bank::State& bank = question_bank::state;
    std::string text(header);
    std::vector<std::u16string> loaded;
    for (int number = 1; number <= bank.bank.set_count; ++number) {
        loaded.push_back(set_name(number));
        // Loaded sets are written with their current numbers and weights, so the next read checks
        // them against this save.
        text += std::to_string(number) + '\t' + std::to_string(bank.set_weight[number - 1]) + '\t' +
                escaped(kit::path_bytes(loaded.back())) + '\n';
    }
    size_t remembered = 0;
    // Remembered sets are written in the order they were read, without names that are loaded now,
    // and at most 200 of them.
    for (const NamedWeight& e : record.entries) {
        if (remembered == max_remembered) break;
        if (std::find(loaded.begin(), loaded.end(), e.name) != loaded.end()) continue;
        text += "0\t" + std::to_string(e.weight) + '\t' + escaped(kit::path_bytes(e.name)) + '\n';
        ++remembered;
    }
    if (replace_file(set_names_path, text.data(), text.size())) return true;
    // Removing the record after a failed write means the next start reads the weights by number.
    remove_file(set_names_path);
    return false;
}

}  // namespace options
