/*
 * Turns an HTML card field into plain text plus its first picture and sound, and splits a cloze
 * field into one card per cloze number. html_field walks the field once: '<' starts a tag bounded
 * by tag_end and named by tag_name, '&' starts an entity decoded by decode_entity, and "[sound:"
 * starts a sound reference. Image sources are read with attribute, script and style content is
 * dropped, and block tags become line breaks. cloze_cards first collects every gap, then builds
 * each card from the same gap list. The helpers hold no state between calls.
 */
#include "question_bank/html_text.h"

#include <algorithm>
#include <cstdint>

#include "kit/encoding.h"

namespace question_bank {

namespace {

char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

// Only the text side is folded to lower case, so every prefix passed in must already be lower
// case, as "</script" and attribute names are.
bool starts_with_nocase(std::u16string_view text, std::u16string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (lower(text[i]) != prefix[i]) return false;
    return true;
}

struct NamedEntity {
    std::u16string_view name;
    char16_t value;
};
// An entry with value 0 ("shy") is recognised but adds nothing to the output.
constexpr NamedEntity named_entities[] = {
    {u"amp", u'&'},     {u"lt", u'<'},       {u"gt", u'>'},      {u"quot", u'"'},
    {u"apos", u'\''},   {u"nbsp", u' '},     {u"ndash", 0x2013}, {u"mdash", 0x2014},
    {u"hellip", 0x2026}, {u"laquo", 0x00AB}, {u"raquo", 0x00BB}, {u"lsquo", 0x2018},
    {u"rsquo", 0x2019}, {u"ldquo", 0x201C},  {u"rdquo", 0x201D}, {u"middot", 0x00B7},
    {u"times", 0x00D7}, {u"divide", 0x00F7}, {u"deg", 0x00B0},   {u"copy", 0x00A9},
    {u"shy", 0},
};
// The semicolon may stand at most this many characters past the '&' plus one: "&hellip;" has its
// ';' 7 past the '&' and decodes, while a ';' 12 or more past it leaves the '&' as text.
constexpr size_t longest_entity = 10;

// Decodes the entity at text[i] ('&') onto out and moves i past it; an
// unknown or malformed one stays as its '&'.
void decode_entity(std::u16string_view text, size_t& i, std::u16string& out) {
    const size_t semicolon = text.find(u';', i + 1);
    if (semicolon == std::u16string_view::npos || semicolon - i > longest_entity + 1) {
        out += text[i++];
        return;
    }
    const std::u16string_view body = text.substr(i + 1, semicolon - i - 1);
    if (!body.empty() && body[0] == u'#') {
        // "&#x41;" gives the body "#x41", read as hex 0x41, so 'A'; "&#65;" reads the same value
        // in decimal.
        const bool hex = body.size() > 1 && lower(body[1]) == u'x';
        uint32_t value = 0;
        // At least one digit must follow "#" or "#x"; "&#;" and "&#x;" stay as text.
        bool ok = body.size() > (hex ? 2u : 1u);
        for (size_t k = hex ? 2 : 1; ok && k < body.size(); ++k) {
            const char16_t c = lower(body[k]);
            const int digit = c >= u'0' && c <= u'9' ? c - u'0' : hex && c >= u'a' && c <= u'f' ? c - u'a' + 10 : -1;
            ok = digit >= 0;
            value = value * (hex ? 16 : 10) + static_cast<uint32_t>(digit >= 0 ? digit : 0);
            // Stopping once the value passes the highest code point also keeps the running product
            // from overflowing.
            if (value > 0x10FFFF) ok = false;
        }
        // Zero and lone surrogate values are refused and fall through to keeping the '&'.
        if (ok && value != 0 && !kit::encoding::is_surrogate(value)) {
            if (value >= 0x10000) {
                // Code points above the basic plane become a UTF-16 pair: 0x1F600 less 0x10000 is
                // 0xF600, giving 0xD83D then 0xDE00.
                out += static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10));
                out += static_cast<char16_t>(0xDC00 + ((value - 0x10000) & 0x3FF));
            } else {
                out += static_cast<char16_t>(value);
            }
            i = semicolon + 1;
            return;
        }
    } else {
        for (const NamedEntity& e : named_entities) {
            if (body == e.name) {
                if (e.value != 0) out += e.value;
                i = semicolon + 1;
                return;
            }
        }
    }
    // Only the '&' is consumed; the rest of the would-be entity is copied as plain text by the
    // caller's loop.
    out += text[i++];
}

std::u16string decode_entities(std::u16string_view text) {
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == u'&')
            decode_entity(text, i, out);
        else
            out += text[i++];
    }
    return out;
}

// The end of the tag opened at text[i] ('<'): the index after its '>', quotes
// respected; npos when it never closes.
size_t tag_end(std::u16string_view text, size_t i) {
    // A '>' inside a quoted attribute value does not end the tag.
    char16_t quote = 0;
    for (size_t k = i + 1; k < text.size(); ++k) {
        const char16_t c = text[k];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return k + 1;
        }
    }
    return std::u16string_view::npos;
}

// "<BR/>" and "</br>" both give "br"; a tag such as "<!--" gives an empty name, which nothing
// below matches.
std::u16string tag_name(std::u16string_view tag) {
    size_t k = 1;
    if (k < tag.size() && tag[k] == u'/') ++k;
    std::u16string name;
    while (k < tag.size() && ((tag[k] >= u'a' && tag[k] <= u'z') || (tag[k] >= u'A' && tag[k] <= u'Z') ||
                              (tag[k] >= u'0' && tag[k] <= u'9')))
        name += lower(tag[k++]);
    return name;
}

// The value of attribute `name` in a tag, entities decoded; empty when absent.
std::u16string attribute(std::u16string_view tag, std::u16string_view name) {
    // The character before the name must be white space or '/', so "data-src" never matches "src";
    // the bound leaves room for at least one character after the name.
    for (size_t k = 1; k + name.size() < tag.size(); ++k) {
        const char16_t before = tag[k - 1];
        if (!(before == u' ' || before == u'\t' || before == u'\n' || before == u'\r' || before == u'/')) continue;
        if (!starts_with_nocase(tag.substr(k), name)) continue;
        size_t v = k + name.size();
        while (v < tag.size() && tag[v] == u' ') ++v;
        // Only plain spaces may stand around '='.
        if (v >= tag.size() || tag[v] != u'=') continue;
        ++v;
        while (v < tag.size() && tag[v] == u' ') ++v;
        // "src=" at the very end of the tag yields an empty value.
        if (v >= tag.size()) return {};
        size_t end;
        if (tag[v] == u'"' || tag[v] == u'\'') {
            const char16_t quote = tag[v++];
            end = tag.find(quote, v);
            if (end == std::u16string_view::npos) end = tag.size();
        } else {
            end = v;
            while (end < tag.size() && tag[end] != u' ' && tag[end] != u'>' && tag[end] != u'/') ++end;
        }
        return decode_entities(tag.substr(v, end - v));
    }
    return {};
}

// Because tag_name drops the '/', closing tags such as "</p>" break the line too.
bool breaks_line(const std::u16string& name) {
    static constexpr std::u16string_view names[] = {u"br", u"div", u"p", u"li", u"tr", u"h1", u"h2",
                                                     u"h3", u"h4", u"h5", u"h6", u"ul", u"ol", u"table"};
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

}  // namespace

FieldContent html_field(std::u16string_view html) {
    FieldContent field;
    std::u16string& out = field.text;
    constexpr std::u16string_view sound_open = u"[sound:";
    for (size_t i = 0; i < html.size();) {
        const char16_t c = html[i];
        if (c == u'<') {
            const size_t end = tag_end(html, i);
            // A '<' that never closes is kept as a literal character.
            if (end == std::u16string_view::npos) {
                out += c;
                ++i;
                continue;
            }
            const std::u16string_view tag = html.substr(i, end - i);
            const std::u16string name = tag_name(tag);
            i = end;
            // Closing tags are excluded; only the first image's source is kept, and later images
            // vanish from the text.
            if (name == u"img" && tag[1] != u'/') {
                if (field.picture.empty()) field.picture = attribute(tag, u"src");
            } else if ((name == u"script" || name == u"style") && tag[1] != u'/') {
                // Their content is no text of the card.
                const std::u16string close = u"</" + name;
                // The closing name is lower case, as starts_with_nocase requires; if it never
                // appears, the rest of the field is dropped.
                size_t k = i;
                while (k < html.size() && !starts_with_nocase(html.substr(k), close)) ++k;
                const size_t after = k < html.size() ? tag_end(html, k) : std::u16string_view::npos;
                i = after == std::u16string_view::npos ? html.size() : after;
            } else if (breaks_line(name)) {
                out += u'\n';
            }
        } else if (c == u'&') {
            decode_entity(html, i, out);
        } else if (c == u'[' && html.substr(i, sound_open.size()) == sound_open) {
            const size_t close = html.find(u']', i);
            // Without a closing ']' the '[' stays as text and scanning goes on after it.
            if (close == std::u16string_view::npos) {
                out += c;
                ++i;
                continue;
            }
            if (field.sound.empty())
                field.sound = decode_entities(html.substr(i + sound_open.size(), close - i - sound_open.size()));
            i = close + 1;
        } else {
            out += c;
            ++i;
        }
    }
    return field;
}

std::vector<std::pair<std::u16string, std::u16string>> cloze_cards(std::u16string_view field) {
    struct Gap {
        size_t start;  // the first '{'
        size_t end;    // after the closing "}}"
        int number;
        std::u16string_view hidden;
        std::u16string_view hint;
    };
    std::vector<Gap> gaps;
    // Gaps past this count are not read, and their raw markup stays in the text.
    constexpr size_t max_gaps = 200;
    // Scanning starts only where at least five characters remain, enough for "{{c", a digit and
    // one more character.
    for (size_t i = 0; i + 4 < field.size() && gaps.size() < max_gaps;) {
        if (!(field[i] == u'{' && field[i + 1] == u'{' && lower(field[i + 2]) == u'c')) {
            ++i;
            continue;
        }
        size_t k = i + 3;
        int number = 0;
        // Reading stops once the number reaches 10000, so it stays at most 99999 and cannot
        // overflow.
        while (k < field.size() && field[k] >= u'0' && field[k] <= u'9' && number < 10000)
            number = number * 10 + (field[k++] - u'0');
        // "{{c0::" or a number without "::" is no gap; the scan moves on by a single character.
        if (number < 1 || field.substr(k, 2) != u"::") {
            ++i;
            continue;
        }
        const size_t body = k + 2;
        const size_t close = field.find(u"}}", body);
        // A gap that never closes ends the scan; the gaps already found still make cards.
        if (close == std::u16string_view::npos) break;
        const std::u16string_view inner = field.substr(body, close - body);
        // The hint follows the first "::" inside the gap: "{{c1::Paris::capital}}" hides "Paris"
        // and shows "[capital]".
        const size_t hint_at = inner.find(u"::");
        Gap gap{i, close + 2, number, inner.substr(0, hint_at), {}};
        if (hint_at != std::u16string_view::npos) gap.hint = inner.substr(hint_at + 2);
        gaps.push_back(gap);
        i = close + 2;
    }
    // Distinct numbers in ascending order, so "{{c2::B}} {{c1::A}}" still gives the card for 1
    // first.
    std::vector<int> numbers;
    for (const Gap& g : gaps)
        if (std::find(numbers.begin(), numbers.end(), g.number) == numbers.end()) numbers.push_back(g.number);
    std::sort(numbers.begin(), numbers.end());

    std::vector<std::pair<std::u16string, std::u16string>> cards;
    for (const int n : numbers) {
        std::u16string question, answer;
        size_t at = 0;
        // For "{{c1::A}} and {{c2::B}}", card 1 reads "[...] and B" with answer "A", and card 2
        // reads "A and [...]" with answer "B".
        for (const Gap& g : gaps) {
            question.append(field.substr(at, g.start - at));
            if (g.number == n) {
                question += u'[';
                question.append(g.hint.empty() ? std::u16string_view(u"...") : g.hint);
                question += u']';
                // Several gaps with the same number join their hidden texts, as in "A, C".
                if (!answer.empty()) answer += u", ";
                answer.append(g.hidden);
            } else {
                question.append(g.hidden);
            }
            at = g.end;
        }
        question.append(field.substr(at));
        cards.emplace_back(std::move(question), std::move(answer));
    }
    return cards;
}

}  // namespace question_bank
