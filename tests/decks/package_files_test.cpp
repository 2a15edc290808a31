// Flashcard packages as question sets: the rows the notes of both layouts
// give, and packages that are damaged, hostile or too large.
#include <zstd.h>

#include <string>

#include "deck_fixture.h"

namespace {

using namespace deck_test;

class PackageFiles : public DeckTest {};

// Each inner vector is one note's fields in order: the first becomes a row's question and the
// second its answer.
const std::vector<std::vector<std::string>> sample_notes = {
    {"<b>dog</b>", "inu"},
    {"cat &amp; kitten", "neko<br>ねこ"},
    {"<div>two</div><div>lines</div>", "futatsu"},
    {"<img src=\"owl.png\">", "fukurou"},
    {"[sound:bell.wav]", "kane"},
    {"horse [sound:uma.mp3]", "uma [sound:uma2.mp3]"},
    {"{{c1::Paris}} is the capital of {{c2::France::country}}", "extra"},
};

// Seven notes give eight rows because the cloze note gives one row per deletion. Markup is
// stripped, `&amp;` is decoded, `<br>` becomes a space, the two divs are joined with "/", and
// media are named after the package file. A sound tag next to text is dropped.
const Rows sample_rows = {
    {"dog", "inu"},
    {"cat & kitten", "neko ねこ"},
    {"two/lines", "futatsu"},
    {"Animals.apkg/owl.png", "fukurou"},
    {"Animals.apkg/bell.wav", "kane"},
    {"horse", "uma"},
    {"[...] is the capital of France", "Paris"},
    {"Paris is the capital of [country]", "France"},
};

TEST_F(PackageFiles, BothLayoutsGiveEveryNoteAsACard) {
    for (const Layout layout : {Layout::legacy, Layout::latest}) {
        SCOPED_TRACE(layout == Layout::legacy ? "collection.anki2" : "collection.anki21b");
        // Clear the questions folder so that the package from the previous layout does not load as
        // a second set.
        std::filesystem::remove_all(folder.path() / "questions");
        write_package("Animals.apkg", {layout, sample_notes, {{"owl.png", picture()}, {"bell.wav", sound()}}});
        load_bank();
        ASSERT_EQ(set_count(), 1) << said;
        EXPECT_EQ(label(1), "Animal");
        EXPECT_EQ(rows(1), sample_rows);
        EXPECT_EQ(said, "");
    }
}

// A zstd stream of `size` zero bytes, made piece by piece.
std::string zeros_zstd(size_t size) {
    ZSTD_CCtx* cctx = ZSTD_createCCtx();
    const std::string piece(1 << 20, '\0');
    std::string out;
    std::string buffer(ZSTD_CStreamOutSize(), '\0');
    // With `<=`, a size that is a whole number of pieces ends with an empty call that closes the
    // frame. For 300 MiB, that is 300 one-MiB calls with `ZSTD_e_continue`, then one zero-length
    // call with `ZSTD_e_end`.
    for (size_t done = 0; done <= size; done += piece.size()) {
        const bool last = done + piece.size() > size;
        ZSTD_inBuffer in{piece.data(), last ? size - done : piece.size(), 0};
        size_t left;
        do {
            ZSTD_outBuffer o{buffer.data(), buffer.size(), 0};
            left = ZSTD_compressStream2(cctx, &o, &in, last ? ZSTD_e_end : ZSTD_e_continue);
            out.append(buffer.data(), o.pos);
        } while (last ? left != 0 : in.pos < in.size);
    }
    ZSTD_freeCCtx(cctx);
    return out;
}

// A zip whose only entry claims to expand to nearly 4 GB.
std::string zip_claiming_huge_entry() {
    std::string zip = zip_bytes({{"collection.anki2", "small"}});
    auto patch = [&zip](size_t at) { zip.replace(at, 4, "\x00\x00\x00\xF0", 4); };
    // The local header's uncompressed size sits 22 bytes after its signature, and the central
    // directory's sits 24 bytes after its own. Both are patched so that the claim is seen from
    // either header.
    patch(zip.find("PK\x03\x04") + 22);
    patch(zip.find("PK\x01\x02") + 24);
    return zip;
}

TEST_F(PackageFiles, ABadPackageIsPassedOverWithAWordAndTheNextFileLoads) {
    const struct {
        const char* name;
        std::string bytes;
        const char* word;
    } cases[] = {
        {"not a zip", "this is no zip archive at all", "is no readable package, not used"},
        {"a zip without a collection", zip_bytes({{"readme.txt", "hello"}}), "holds no collection, not used"},
        {"a collection that is not SQLite", zip_bytes({{"collection.anki2", std::string(4096, 'x')}}),
         "its collection cannot be read, not used"},
        {"a cut collection", zip_bytes({{"collection.anki2", collection_bytes(sample_notes, Layout::legacy).substr(0, 5000)}}),
         "its collection cannot be read, not used"},
        {"a zstd bomb", zip_bytes({{"collection.anki21b", zeros_zstd(300u << 20)}}),
         "its collection expands past 256 MB, not used"},
        {"a zip entry claiming 4 GB", zip_claiming_huge_entry(), "its collection expands past 256 MB, not used"},
        {"too few notes", package_bytes({Layout::legacy, {{"a", "1"}, {"b", "2"}}, {}}),
         "fewer than four cards, not used"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder.path() / "questions");
        folder.write("questions/a.apkg", c.bytes);
        // Four rows is just enough for a set, as the "too few notes" case shows, so `b.csv` always
        // loads and shows that loading went on after the bad package.
        folder.write("questions/b.csv", "1,one\n2,two\n3,three\n4,four\n");
        load_bank();
        ASSERT_EQ(set_count(), 1);
        EXPECT_EQ(label(1), "b");
        EXPECT_NE(said.find(std::string("questions: a.apkg: ") + c.word), std::string::npos) << said;
    }
}

TEST_F(PackageFiles, AHugeFieldIsCutAndMediaNamedWithAFolderAreLeftOut) {
    std::vector<std::vector<std::string>> notes = sample_notes;
    // A field of 10 MiB, far past the 1 MB cut.
    notes.push_back({"<b>" + std::string(10u << 20, 'x') + "</b>", "long"});
    notes.push_back({"<img src=\"../../outside.png\">", "escape"});
    notes.push_back({"[sound:sub/inner.wav]", "inner"});
    // The two notes whose only content is media named with a folder give no row at all, which is
    // why exactly one row is added.
    write_package("Animals.apkg", {Layout::latest, notes, {{"../../outside.png", picture()}}});
    load_bank();
    ASSERT_EQ(set_count(), 1);
    const Rows got = rows(1);
    // Printing is capped at 2000 characters so that a failure does not dump the long field.
    ASSERT_EQ(got.size(), sample_rows.size() + 1) << testing::PrintToString(got).substr(0, 2000);
    EXPECT_EQ(got.back().first, std::string(269, 'x'));
    EXPECT_EQ(got.back().second, "long");
    EXPECT_NE(said.find("questions: Animals.apkg: a field longer than 1 MB was cut"), std::string::npos) << said;
    EXPECT_NE(said.find("questions: Animals.apkg: a picture or sound named with a folder was left out"),
              std::string::npos) << said;
}

TEST_F(PackageFiles, AHundredThousandNotesAreCutTo1001) {
    std::vector<std::vector<std::string>> notes;
    for (int i = 0; i < 100000; ++i) notes.push_back({"q" + std::to_string(i), "a" + std::to_string(i)});
    write_package("Big.apkg", {Layout::latest, notes, {}});
    load_bank();
    ASSERT_EQ(set_count(), 1);
    const Rows got = rows(1);
    ASSERT_EQ(got.size(), 1001u);
    // Cards are kept in note order, so the 1001st is note index 1000.
    EXPECT_EQ(got.back(), (std::pair<std::string, std::string>{"q1000", "a1000"}));
    EXPECT_NE(said.find("questions: Big.apkg: more than 1001 cards, the first 1001 used"), std::string::npos) << said;
}

}  // namespace
