// Flashcard packages at start-up: a package of 20,000 notes, 2,000 of them
// with a picture, as the only question file (the bank reads its notes, never
// its pictures), and the read of one picture when its question comes up.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "question_bank/question_bank_state.h"
#include "decks/deck_builder.h"
#include "question_bank/question_bank.h"

namespace {

namespace fs = std::filesystem;

constexpr int note_count = 20000;
constexpr int picture_every = 10;  // 2,000 pictures
constexpr size_t picture_bytes = 40000;

const fs::path& deck_folder() {
    static const fs::path root = [] {
        char pattern[] = "/tmp/deck-bench-XXXXXX";
        const fs::path dir = mkdtemp(pattern);
        fs::create_directories(dir / "questions");
        deck_test::Package package{deck_test::Layout::latest, {}, {}};
        std::mt19937 random(7);
        for (int i = 0; i < note_count; ++i) {
            const std::string n = std::to_string(i);
            if (i % picture_every == 0) {
                const std::string name = "picture " + n + ".jpg";
                package.notes.push_back({"<div><img src=\"" + name + "\"></div>", "answer " + n});
                // Pictures do not compress: random bytes stand in for them.
                std::string bytes(picture_bytes, '\0');
                for (char& b : bytes) b = static_cast<char>(random());
                package.media.push_back({name, std::move(bytes)});
            } else {
                package.notes.push_back({"<b>Word</b> number " + n + "<br>&nbsp;with a second line",
                                         "<div>meaning " + n + "</div><div>and more</div>"});
            }
        }
        std::ofstream(dir / "questions" / "Deck.apkg", std::ios::binary) << deck_test::package_bytes(package);
        std::atexit([] { fs::remove_all(root); });
        return dir;
    }();
    return root;
}

void BM_LoadPackageSet(benchmark::State& bench) {
    const fs::path previous = fs::current_path();
    fs::current_path(deck_folder());
    for (auto _ : bench) {
        bench.PauseTiming();
        question_bank::reset();
        bench.ResumeTiming();
        question_bank::load_question_bank();
        benchmark::DoNotOptimize(question_bank::state.bank.set_count);
    }
    fs::current_path(previous);
    if (question_bank::state.bank.set_count != 1 || question_bank::state.bank.set(1).question_count != 1001)
        bench.SkipWithError("the package did not load as expected");
}
BENCHMARK(BM_LoadPackageSet)->Unit(benchmark::kMillisecond)->Iterations(5);

// What a picture question costs before the kit decodes it: the package's
// media list searched and the picture read out of the zip.
void BM_ReadPackagePicture(benchmark::State& bench) {
    const fs::path previous = fs::current_path();
    fs::current_path(deck_folder());
    int found = 0;
    for (auto _ : bench) {
        // Without the kit started no handle is made; the read is what is timed.
        found += question_bank::load_question_picture(u"questions/Deck.apkg/picture 19990.jpg") != -1;
    }
    fs::current_path(previous);
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_ReadPackagePicture)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
