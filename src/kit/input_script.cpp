// Scripted input: one event a line, applied when the main loop begins the
// frame of that number, before the frame reads its input.
//   F down KEY | F up KEY          KEY a DirectInput name without DIK_
//   F move X Y                     logical pixels
//   F press | F release            the left button
//   F touch down|move|up ID X Y    screen pixels, ID 1..10
//   # comment (anywhere on a line)
// A down and an up of the same frame are a quick tap: seen down in that
// frame and up in the next.
#include <algorithm>
#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "kit/kit_core.h"
#include "kit/outside_file.h"

namespace kit {

namespace {

constexpr size_t max_script_bytes = 64 << 20;

enum class Action { key_down, key_up, move, press, release, touch_down, touch_move, touch_up };

struct ScriptEvent {
    int frame = 0;
    Action action = Action::press;
    int a = 0;   // key code or contact id
    int x = 0;
    int y = 0;
};

struct Script {
    std::vector<ScriptEvent> events;   // sorted by frame, stable
    size_t next = 0;
};
Script script;

bool parse_int(std::string_view token, int* out) {
    if (token.empty()) return false;
    auto res = std::from_chars(token.data(), token.data() + token.size(), *out);
    return res.ec == std::errc() && res.ptr == token.data() + token.size();
}

std::vector<std::string_view> split(std::string_view line) {
    std::vector<std::string_view> tokens;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) tokens.push_back(line.substr(start, i - start));
    }
    return tokens;
}

// One line into an event: "" when it is good (a blank line gives no event),
// else what is wrong with it.
std::string parse_line(std::string_view line, std::vector<ScriptEvent>& out) {
    line = line.substr(0, line.find('#'));
    std::vector<std::string_view> t = split(line);
    if (t.empty()) return "";
    ScriptEvent e;
    if (!parse_int(t[0], &e.frame) || e.frame < 0) return "no frame number at the start";
    if (t.size() < 2) return "no event after the frame number";
    std::string_view verb = t[1];
    if (verb == "down" || verb == "up") {
        if (t.size() != 3) return std::string(verb) + " takes one key";
        e.action = verb == "down" ? Action::key_down : Action::key_up;
        e.a = dik_from_name(t[2]);
        if (e.a < 0) return "unknown key " + std::string(t[2]);
    } else if (verb == "move") {
        e.action = Action::move;
        if (t.size() != 4 || !parse_int(t[2], &e.x) || !parse_int(t[3], &e.y)) return "move takes X and Y";
    } else if (verb == "press" || verb == "release") {
        if (t.size() != 2) return std::string(verb) + " takes nothing more";
        e.action = verb == "press" ? Action::press : Action::release;
    } else if (verb == "touch") {
        const char* form = "touch takes down, move or up, an ID of 1..10, X and Y";
        if (t.size() != 6) return form;
        if (t[2] == "down") e.action = Action::touch_down;
        else if (t[2] == "move") e.action = Action::touch_move;
        else if (t[2] == "up") e.action = Action::touch_up;
        else return form;
        if (!parse_int(t[3], &e.a) || e.a < 1 || e.a > max_contacts) return form;
        if (!parse_int(t[4], &e.x) || !parse_int(t[5], &e.y)) return form;
    } else {
        return "unknown event " + std::string(verb);
    }
    out.push_back(e);
    return "";
}

// Every line of a script into events: "" when all are good, else the first
// fault as "LINE: what is wrong".
std::string parse_script(const std::string& text, std::vector<ScriptEvent>& out) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::string fault = parse_line(line, out);
        if (!fault.empty()) return std::to_string(number) + ": " + fault;
    }
    return "";
}

// Through the guarded reader: a pipe or a device (/dev/zero) is refused at
// once instead of blocking or filling the memory, and a script larger than
// any real one is refused whole.
bool read_file(const std::string& path, std::string* text) {
    const OutsideRead read = read_outside_file(path, max_script_bytes, *text);
    return read.opened && !read.failed && !read.cut;
}

// Scripted touches name points of the screen, as a touch screen reports
// them; the contact takes them relative to the window.
void place_contact(const ScriptEvent& e) {
    int wx = 0;
    int wy = 0;
    GetWindowPosition(&wx, &wy);
    contact_move(e.a, e.x - wx, e.y - wy);
}

void apply(const ScriptEvent& e) {
    switch (e.action) {
        case Action::key_down: input_key(e.a, true); break;
        case Action::key_up: input_key(e.a, false); break;
        case Action::move: input_mouse_logical(e.x, e.y); break;
        case Action::press: input_mouse_button(true); break;
        case Action::release: input_mouse_button(false); break;
        case Action::touch_down:
            place_contact(e);
            contact_down(e.a);
            break;
        case Action::touch_move:
            place_contact(e);
            contact_update(e.a);
            break;
        case Action::touch_up:
            place_contact(e);
            contact_up(e.a);
            break;
    }
}

}  // namespace

bool load_input_script(const std::string& text) {
    std::vector<ScriptEvent> parsed;
    if (!parse_script(text, parsed).empty()) return false;
    // Events already applied stay applied; the new ones join in frame order.
    std::vector<ScriptEvent> pending(script.events.begin() + static_cast<long>(script.next),
                                     script.events.end());
    pending.insert(pending.end(), parsed.begin(), parsed.end());
    std::stable_sort(pending.begin(), pending.end(),
                     [](const ScriptEvent& l, const ScriptEvent& r) { return l.frame < r.frame; });
    script.events = std::move(pending);
    script.next = 0;
    return true;
}

std::string input_script_problem(const std::string& path) {
    std::string text;
    if (!read_file(path, &text)) return "cannot read the input script " + path;
    std::vector<ScriptEvent> parsed;
    std::string fault = parse_script(text, parsed);
    if (fault.empty()) return "";
    return path + ":" + fault;
}

void script_reset() { script = Script{}; }

bool script_load_file(const std::string& path) {
    std::string text;
    return read_file(path, &text) && load_input_script(text);
}

void script_apply(int frame) {
    while (script.next < script.events.size() && script.events[script.next].frame <= frame)
        apply(script.events[script.next++]);
}

}  // namespace kit
