#include "slot_support.h"

#include <filesystem>
#include <vector>

#include "kit/kit_run.h"
#include "core/question_bank_state.h"
#include "core/quiz_state.h"
#include "core/shell_state.h"
#include "slot/reels.h"
#include "core/slot_state.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* strips[] = {"reel01", "hit002x7", "button01", "power", "linelight",
                                  "linelightatari", "ledlight", "blackmatflashx3"};
constexpr const char* pictures[] = {"background01", "background02", "backgroundback", "riichi", "coin01",
                                    "coinslot", "coinslot2", "lever", "mousescr", "seikaiwaku"};
constexpr const char* sounds[] = {"hit1", "kounyuu", "relstp", "leverstart", "riichi", "coinins"};

void copy(const fs::path& root, const char* fixture, const std::string& to) {
    fs::create_directories((root / to).parent_path());
    fs::copy_file(fs::path(REELWISE_FIXTURES) / "slot" / fixture, root / to, fs::copy_options::overwrite_existing);
}

}  // namespace

void SlotGame::SetUp() {
    folder.write("system/sys.txt", sys_txt());
    folder.write("questions/animals.txt", sample_questions);
    for (const char* s : strips) copy(folder.path(), "strip.png", std::string("system/") + s + ".png");
    for (const char* p : pictures) copy(folder.path(), "picture.png", std::string("system/") + p + ".png");
    for (const char* s : sounds) copy(folder.path(), "sound.wav", std::string("system/") + s + ".wav");
    start_headless_kit();
    start_game_headless();
    shell::state.scene = 5;
    enter_scene(5);
    ASSERT_TRUE(settle_hub());
}

void SlotGame::uniform_strips(int s0, int s1, int s2) {
    slot::State& m = slot::state;
    const int symbol[] = {s0, s1, s2};
    for (int r = 0; r < slot::reel_count; ++r)
        for (int& cell : m.reel_strip[r]) cell = symbol[r];
    m.strips_built = 1;
}

void SlotGame::tap(const std::string& key, int hold) {
    script_from_next_frame("0 down " + key + "\n" + std::to_string(hold) + " up " + key + "\n");
}

bool SlotGame::settle_hub() {
    return run_frames_until(
        [] {
            const shell::State& s = shell::state;
            return s.scene == 5 && s.menu_screen == 0 && s.scene_frames >= 25 && !s.input_blocked;
        },
        300);
}

bool SlotGame::question_ready() {
    return run_frames_until(
        [] {
            const shell::State& s = shell::state;
            return s.scene <= 2 && quiz::state.question_state == 2 && s.scene_frames >= 25 && !s.input_blocked &&
                   s.wrong_wait == 0 && !s.answer_pending;
        },
        300);
}

void SlotGame::start_game_by_key() {
    tap("1");
    ASSERT_TRUE(run_frames_until([] { return shell::state.scene == 0; }, 100));
    ASSERT_TRUE(question_ready());
}

void SlotGame::answer(bool right, bool quick) {
    question_bank::state.quick_limit = quick ? 1000000 : -1;
    const int correct = question_bank::state.correct_choice;
    tap(std::to_string(right ? correct : correct % 4 + 1));
    ASSERT_TRUE(run_frames(3));
}

std::vector<int> frames_of(std::string_view name, std::string_view args, int from) {
    std::vector<int> frames;
    const std::string call = "\t" + std::string(name) + "\t";
    const std::string fields = "\t" + std::string(args);
    for (const std::string& line : kit::trace_lines()) {
        const size_t tab = line.find('\t');
        const int frame = std::stoi(line.substr(0, tab));
        if (frame < from || line.compare(tab, call.size(), call) != 0) continue;
        const size_t at = line.find(fields, tab + call.size() - 1);
        if (at == std::string::npos) continue;
        const size_t end = at + fields.size();
        if (end != line.size() && line[end] != '\t') continue;
        if (frames.empty() || frames.back() != frame) frames.push_back(frame);
    }
    return frames;
}

int count_in_frame(std::string_view name, std::string_view args, int frame) {
    return count_trace(name, args, frame) - count_trace(name, args, frame + 1);
}
