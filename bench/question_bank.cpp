// The question bank's costs: loading a full bank at start-up (25 text sets of
// 1001 pairs in UTF-8 plus 5 media folders of 1000 files) and preparing one
// text question with real fonts, counting the allocations it makes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "support/count_allocations.h"
#include "kit/kit.h"
#include "question_bank/question_bank.h"
#include "core/assets.h"
#include "core/sys_settings.h"

namespace {

using bench::allocations;

namespace fs = std::filesystem;

// A working folder with questions/ as the game sees it, made once.
const fs::path& bank_folder() {
    static const fs::path root = [] {
        char pattern[] = "/tmp/qbank-bench-XXXXXX";
        const fs::path dir = mkdtemp(pattern);
        fs::create_directories(dir / "questions");
        for (int set = 0; set < 25; ++set) {
            std::ofstream out(dir / "questions" / ("set" + std::to_string(100 + set) + ".txt"), std::ios::binary);
            for (int i = 0; i < 1001; ++i)
                out << "第" << i << "問: What is the capital of 国" << set << "? / 首都はどこ\n"
                    << "答え " << i << " Tokyo 東京都\n";
        }
        const char* exts[] = {"jpg", "png", "wav"};
        for (int folder = 0; folder < 5; ++folder) {
            const fs::path media = dir / "questions" / ("media" + std::to_string(folder));
            fs::create_directories(media);
            for (int i = 0; i < 1000; ++i)
                std::ofstream(media / ("item" + std::to_string(i) + "." + exts[i % 3]));
        }
        std::atexit([] { fs::remove_all(root); });
        return dir;
    }();
    return root;
}

// Arg: text sets to load. With 25 the bank is full and the media folders are
// only listed; with 20 the five media folders are read as sets 21..25.
void BM_LoadQuestionBank(benchmark::State& bench) {
    const fs::path previous = fs::current_path();
    fs::current_path(bank_folder());
    core::settings.question_set_limit = static_cast<int>(bench.range(0)) - 1;
    for (auto _ : bench) {
        bench.PauseTiming();
        question_bank::reset();
        bench.ResumeTiming();
        question_bank::load_question_bank();
        benchmark::DoNotOptimize(question_bank::state.bank.set_count);
    }
    fs::current_path(previous);
    core::settings.question_set_limit = 24;
    const question_bank::QuestionBank& bank = question_bank::state.bank;
    if (bank.set_count != 25 || bank.set(25).question_count != (bench.range(0) == 25 ? 1001 : 1000))
        bench.SkipWithError("the bank did not load as expected");
}
BENCHMARK(BM_LoadQuestionBank)->Arg(25)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PrepareTextQuestion(benchmark::State& bench) {
    const fs::path previous = fs::current_path();
    fs::current_path(bank_folder());
    question_bank::reset();
    core::assets.plain_font[3] = CreateFontToHandle(u"", 30, 4, 0);
    core::assets.mincho_24 = CreateFontToHandle(u"ＭＳ 明朝", 24, 8, 2, 0);
    question_bank::load_question_bank();
    fs::current_path(previous);
    // Text sets only, so no picture or sound load is started.
    for (int set = 21; set <= 25; ++set) question_bank::state.set_weight[set - 1] = 0;
    question_bank::normalise_weights();
    question_bank::log_question();
    for (int i = 0; i < 200; ++i) question_bank::prepare_question();  // warm the glyph cache
    const long before = allocations.load();
    for (auto _ : bench) {
        question_bank::prepare_question();
        benchmark::DoNotOptimize(question_bank::state.quick_limit);
    }
    bench.counters["allocs_per_question"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(bench.iterations());
    if (core::assets.plain_font[3] < 0) bench.SkipWithError("no text face");
}
BENCHMARK(BM_PrepareTextQuestion)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
