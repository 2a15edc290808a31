// The recorder: one tab-separated line per traced kit call, to the trace file
// and/or kept in memory for tests.
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "kit/kit_core.h"
#include "kit/text16.h"

namespace kit {

namespace {

// One recorder for the whole run; every Trace checks it when constructed and writes to it when
// destroyed.
struct Recorder {
    std::FILE* file = nullptr;
    std::string path;
    bool lost = false;  // a write to the trace file failed: the rest of the run is not in it
    bool in_memory = false;
    // Filled only when in_memory is set; tests read it through trace_lines and empty it with
    // clear_trace.
    std::vector<std::string> lines;
};
Recorder recorder;

// std::to_chars without a precision writes the shortest text that reads back to the same value; 64
// chars holds any double.
template <typename T>
void append_shortest(std::string& out, T v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, res.ptr);
}

bool recorder_active() { return recorder.file || recorder.in_memory; }

}  // namespace

// A second call closes the earlier file and drops the kept lines, so each configured run starts a
// fresh trace.
void recorder_open(const RunOptions& options) {
    if (recorder.file) std::fclose(recorder.file);
    recorder.file = nullptr;
    recorder.lost = false;
    recorder.path = options.trace_path;
    recorder.lines.clear();
    recorder.in_memory = options.trace_in_memory;
    if (!options.trace_path.empty()) {
        recorder.file = std::fopen(options.trace_path.c_str(), "wb");
        // Only the file is lost; memory tracing can still be on, and trace_lost reports the
        // failure at the end of the run.
        if (!recorder.file) {
            recorder.lost = true;
            std::fprintf(stderr, "cannot write the trace file %s\n", options.trace_path.c_str());
        }
    }
}

void recorder_flush() {
    if (!recorder.file) return;
    // ferror also catches earlier fwrite failures from Trace destructors, whose results are not
    // checked.
    if (std::fflush(recorder.file) == 0 && !std::ferror(recorder.file)) return;
    // A full disk or a device that takes nothing (/dev/full): said once, and
    // the run's end reports it.
    std::fprintf(stderr, "cannot write the trace file %s\n", recorder.path.c_str());
    std::fclose(recorder.file);
    // With the file gone, later Traces write only to memory, or stay inactive if memory tracing is
    // off.
    recorder.file = nullptr;
    recorder.lost = true;
}

bool trace_lost() { return recorder.lost; }


const std::vector<std::string>& trace_lines() { return recorder.lines; }
void clear_trace() { recorder.lines.clear(); }

// Whether the call is traced is fixed here, so a line started while tracing is on is still
// finished after tracing stops; the line begins with the frame number, which is -1 before the
// first frame.
Trace::Trace(const char* function) : active_(recorder_active()) {
    if (!active_) return;
    line_ = std::to_string(current_frame());
    line_ += '\t';
    line_ += function;
}

// The whole line is written in the destructor, after every field has been appended.
Trace::~Trace() {
    if (!active_) return;
    if (recorder.file) {
        std::fwrite(line_.data(), 1, line_.size(), recorder.file);
        std::fputc('\n', recorder.file);
    }
    if (recorder.in_memory) recorder.lines.push_back(std::move(line_));
}

Trace& Trace::i(long long v) {
    if (active_) {
        line_ += '\t';
        append_shortest(line_, v);
    }
    return *this;
}

Trace& Trace::f(double v) {
    if (active_) {
        line_ += '\t';
        append_shortest(line_, v);
    }
    return *this;
}

// The float overload prints the float's own shortest form, so 0.1f gives 0.1 rather than the
// digits of its double widening.
Trace& Trace::f(float v) {
    if (active_) {
        line_ += '\t';
        append_shortest(line_, v);
    }
    return *this;
}

// Any nonzero value is written as 1.
Trace& Trace::flag(int v) { return i(v ? 1 : 0); }

Trace& Trace::text(std::u16string_view s) {
    if (active_) text8(to_utf8(s));
    return *this;
}

// Tabs, newlines and backslashes are escaped, so a text field can split neither the line nor its
// tab-separated fields; a tab becomes the two characters \t.
Trace& Trace::text8(std::string_view s) {
    if (!active_) return *this;
    line_ += '\t';
    for (char c : s) {
        switch (c) {
            case '\t': line_ += "\\t"; break;
            case '\n': line_ += "\\n"; break;
            case '\\': line_ += "\\\\"; break;
            default: line_ += c;
        }
    }
    return *this;
}

// Labels are only built when the line is kept.
Trace& Trace::graph(int handle) { return active_ ? raw(graph_label(handle)) : *this; }
// Screens share graph_label with graphics.
Trace& Trace::screen(int screen) { return active_ ? raw(graph_label(screen)) : *this; }
Trace& Trace::font(int handle) { return active_ ? raw(font_label(handle)) : *this; }
Trace& Trace::sound(int handle) { return active_ ? raw(sound_label(handle)) : *this; }

// Only the low 24 bits are written; 0xFF8000 gives 255,128,0.
Trace& Trace::color(KitColor c) {
    if (!active_) return *this;
    line_ += '\t';
    line_ += std::to_string((c >> 16) & 0xFF) + "," + std::to_string((c >> 8) & 0xFF) + "," +
             std::to_string(c & 0xFF);
    return *this;
}

Trace& Trace::raw(std::string_view s) {
    if (active_) {
        line_ += '\t';
        line_ += s;
    }
    return *this;
}

}  // namespace kit
