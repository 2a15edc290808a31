// --export-history through the built program: the history as CSV and status
// 0, or status 2 and a message when the file cannot be written.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Runs the built program with each path single-quoted for the shell, standard output dropped and
// standard error saved to `errors`; returns the exit status, or -1 when the program did not exit
// normally.
int export_to(const fs::path& csv, const fs::path& errors) {
    const std::string line = "'" + (fs::path(REELWISE_RUN_DIR) / "reelwise").string() + "' --export-history '" +
                             csv.string() + "' > /dev/null 2> '" + errors.string() + "'";
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ExportHistory, WritesAHeaderRowAndEndsOrSaysWhyNot) {
    std::string pattern = (fs::temp_directory_path() / "rw_export_XXXXXX").string();
    // mkdtemp replaces the X characters in place, so `pattern` then names the created folder.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    EXPECT_EQ(export_to(root / "answers.csv", root / "errors.txt"), 0) << read_text(root / "errors.txt");
    // rfind at position 0 matches only at the start: the file must begin with this header.
    EXPECT_EQ(read_text(root / "answers.csv").rfind("answered_at,set,question,answer,choice,outcome,", 0), 0u);
    // The folder `missing` does not exist, so the write must fail.
    EXPECT_EQ(export_to(root / "missing/answers.csv", root / "errors.txt"), 2);
    EXPECT_NE(read_text(root / "errors.txt").find("cannot write " + (root / "missing/answers.csv").string()),
              std::string::npos);
    EXPECT_FALSE(fs::exists(root / "missing"));
    fs::remove_all(root);
}

}  // namespace
