/*
 * Tests the command-line parser and the program's entry point. parse adds the program name and
 * hands the options to shell::parse_command_line, whose result holds ok, an error message, the
 * frame count and the run settings. CommandLineFiles gives each test its own temporary folder for
 * scripts, traces and screenshots, named after the process id and the test, and removed
 * afterwards. The later tests call reelwise_main itself with stdout and stderr captured, so they
 * can check the exit status and the printed text, and usage_text for the layout of the help.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/command_line.h"
#include "shell/startup.h"

namespace {

shell::CommandLine parse(std::vector<const char*> args) {
    // argv[0] is the program name, so the options start at index 1, as in a real run.
    args.insert(args.begin(), "reelwise");
    return shell::parse_command_line(static_cast<int>(args.size()), args.data());
}

// A folder for the files the options name, removed after each test.
class CommandLineFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep folders apart across parallel runs and across
        // tests.
        dir_ = std::filesystem::temp_directory_path() /
               ("command_line_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    // Removes the folder and all its files, even after a failed test.
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // Writes the text to a file in the folder and returns the full path, ready to pass as an
    // option value.
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(path(name)) << text;
        return path(name);
    }

    std::filesystem::path dir_;
};

TEST(CommandLine, NoOptionsIsAnOrdinaryRun) {
    const shell::CommandLine c = parse({});
    EXPECT_TRUE(c.ok);
    EXPECT_FALSE(c.run.headless);
    EXPECT_FALSE(c.run.seeded);
    // An ordinary run sets no frame count, no screen size and no shots.
    EXPECT_EQ(c.frames, 0);
    EXPECT_EQ(c.run.screen_w, 0);
    EXPECT_TRUE(c.run.shots.empty());
}

TEST_F(CommandLineFiles, EveryOption) {
    // The second script line ends in a # comment, which the parser must accept.
    const std::string input = write("in.txt", "150 down RETURN\n150 up RETURN  # a tap\n");
    const std::string trace = path("t.tsv");
    const std::string hub = path("hub.png");
    // Two shots, one with a bare file name and one with a full path into the folder.
    const shell::CommandLine c = parse({"--headless", "--seed", "7", "--frames", "400", "--screen", "1280x1024",
                                 "--input", input.c_str(), "--trace", trace.c_str(), "--shot", "60:title.png",
                                 "--shot", ("300:" + hub).c_str()});
    ASSERT_TRUE(c.ok) << c.error;
    EXPECT_TRUE(c.run.headless);
    EXPECT_TRUE(c.run.seeded);
    EXPECT_EQ(c.run.seed, 7u);
    EXPECT_EQ(c.frames, 400);
    EXPECT_EQ(c.run.screen_w, 1280);
    EXPECT_EQ(c.run.screen_h, 1024);
    EXPECT_EQ(c.run.input_path, input);
    EXPECT_EQ(c.run.trace_path, trace);
    ASSERT_EQ(c.run.shots.size(), 2u);
    EXPECT_EQ(c.run.shots[1].first, 300);
    EXPECT_EQ(c.run.shots[1].second, hub);
    // The parser checks that the trace and shot files can be written, but leaves none of them
    // behind.
    EXPECT_FALSE(std::filesystem::exists(trace)) << "checking leaves no file behind";
    EXPECT_FALSE(std::filesystem::exists("title.png"));
}

// Headless, only the frames shot are drawn (none without a shot), unless
// every frame is asked for; a window run draws every frame it has time for.
TEST(CommandLine, HeadlessRunsDrawOnlyWhatTheyShoot) {
    // Without --headless every frame is drawn. Headless with no shot, nothing is. A shot makes a
    // headless run draw only the frames it shoots, and --draw-every-frame overrides that on-demand
    // drawing.
    struct Case {
        std::vector<const char*> args;
        bool rasterise, on_demand;
    } cases[] = {
        {{}, true, false},
        {{"--headless"}, false, false},
        {{"--headless", "--shot", "5:a.png"}, true, true},
        {{"--headless", "--draw-every-frame"}, true, false},
        {{"--headless", "--draw-every-frame", "--shot", "5:a.png"}, true, false},
    };
    for (const Case& c : cases) {
        const shell::CommandLine line = parse(c.args);
        ASSERT_TRUE(line.ok) << line.error;
        EXPECT_EQ(line.run.rasterise, c.rasterise) << c.args.size() << " options";
        EXPECT_EQ(line.run.draw_on_demand, c.on_demand) << c.args.size() << " options";
    }
    // Removes a.png from the working folder, which is where the shot cases name it.
    std::remove("a.png");
    const shell::CommandLine slow = parse({"--slow-frame", "40"});
    ASSERT_TRUE(slow.ok);
    EXPECT_EQ(slow.run.slow_frame_ms, 40);
}

TEST(CommandLine, MalformedOptionsAreRefused) {
    // Each case breaks one rule: a missing value, a zero or trailing text in a number, a negative
    // seed, a screen without both sides or with a zero side, a shot without a frame or a file, an
    // unknown option, a frame count too large, or a slow frame of 0 or not a number.
    const std::vector<std::vector<const char*>> cases = {
        {"--frames"},          {"--frames", "0"},        {"--frames", "12x"}, {"--seed", "-1"},
        {"--screen", "1920"},  {"--screen", "0x1080"},   {"--shot", "60"},    {"--shot", ":a.png"},
        {"--shot", "60:"},     {"--fullscreen"},         {"--frames", "99999999999"},
        {"--slow-frame", "0"}, {"--slow-frame", "ms"},
    };
    for (const auto& args : cases) {
        const shell::CommandLine c = parse(args);
        EXPECT_FALSE(c.ok) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_FALSE(c.error.empty());
    }
}

// Files the run could not read or write: refused with a message that names
// the file (and the line of a bad script line).
TEST_F(CommandLineFiles, FilesThatCannotBeUsedAreRefused) {
    const std::string script = write("in.txt", "# leave the title\n150 down RETURN\n152 up RETRUN\n");
    // path("") names the folder itself, which can be neither read as a script nor written as a
    // trace.
    const std::string folder = path("");
    struct Case {
        std::string option, value, message;
    } cases[] = {
        {"--input", script, script + ":3: unknown key RETRUN"},
        {"--input", write("b.txt", "5 down"), "b.txt:1: down takes one key"},
        {"--input", write("c.txt", "\n\nRETURN down 5\n"), "c.txt:3: no frame number at the start"},
        {"--input", write("d.txt", "5 jump\n"), "d.txt:1: unknown event jump"},
        {"--input", write("e.txt", "5 touch down 11 1 2\n"), "e.txt:1: touch takes"},
        {"--input", path("missing.txt"), "cannot read the input script " + path("missing.txt")},
        {"--input", folder, "cannot read the input script"},
        {"--trace", path("no/such/folder/t.tsv"), "cannot write the trace file " + path("no/such/folder/t.tsv")},
        {"--trace", folder, "cannot write the trace file"},
        {"--shot", "60:" + path("no/such/folder/s.png"), "cannot write the screenshot " + path("no/such/folder/s.png")},
    };
    for (const Case& c : cases) {
        const shell::CommandLine line = parse({c.option.c_str(), c.value.c_str()});
        EXPECT_FALSE(line.ok) << c.option << " " << c.value;
        // Only part of the message is checked, and it may appear anywhere in the error.
        EXPECT_NE(line.error.find(c.message), std::string::npos) << line.error;
    }
}

TEST_F(CommandLineFiles, AFileProblemEndsTheRunWithStatus2BeforeItStarts) {
    const std::string script = write("in.txt", "12 down RETRUN\n");
    const std::string trace = path("t.tsv");
    // Eight entries, matching the 8 passed as the count below.
    const char* argv[] = {"reelwise", "--headless", "--frames", "1", "--input", script.c_str(),
                          "--trace", trace.c_str()};
    ::testing::internal::CaptureStderr();
    const int status = shell::reelwise_main(8, const_cast<char**>(argv));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 2);
    EXPECT_NE(err.find(script + ":1: unknown key RETRUN"), std::string::npos) << err;
    // The script is checked before the run starts, so no trace file is ever made.
    EXPECT_FALSE(std::filesystem::exists(trace)) << "nothing of the run happened";
}

// What the program prints and how it ends, for the options that answer
// instead of running and for options it does not know.
TEST(CommandLine, HelpVersionAndUnknownOptions) {
    // --help answers with status 0 even among other options, including an invalid --frames 0,
    // while an unknown option or a missing value gives status 2 and the usage on stderr.
    struct Case {
        std::vector<const char*> args;
        int status;
        std::string out, err;  // expected to appear; "" = that stream stays empty
    } cases[] = {
        {{"--help"}, 0, "usage: reelwise [OPTION]...", ""},
        {{"--headless", "--help", "--frames", "0"}, 0, "  --slow-frame MS", ""},
        {{"--version"}, 0, std::string("reelwise ") + REELWISE_VERSION + "\n", ""},
        {{"--fullscreen"}, 2, "", "reelwise: unknown option --fullscreen\nusage: reelwise [OPTION]..."},
        {{"-h"}, 2, "", "unknown option -h"},
        {{"--frames"}, 2, "", "missing value after --frames\nusage:"},
    };
    for (Case& c : cases) {
        // Adds the program name, as parse does.
        c.args.insert(c.args.begin(), "reelwise");
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const int status = shell::reelwise_main(static_cast<int>(c.args.size()), const_cast<char**>(c.args.data()));
        // Flushes stdout before the capture is read, so text still in the buffer is not lost.
        std::fflush(stdout);
        const std::string out = ::testing::internal::GetCapturedStdout();
        const std::string err = ::testing::internal::GetCapturedStderr();
        SCOPED_TRACE(c.args[1]);
        EXPECT_EQ(status, c.status);
        if (c.out.empty()) EXPECT_EQ(out, "");
        else EXPECT_NE(out.find(c.out), std::string::npos) << out;
        if (c.err.empty()) EXPECT_EQ(err, "");
        else EXPECT_NE(err.find(c.err), std::string::npos) << err;
    }
}

// Every option the parser knows has its own line in the help, and no line is
// wider than a terminal.
TEST(CommandLine, HelpListsEveryOptionOnALineOfItsOwn) {
    const std::string help = shell::usage_text();
    // Each option must start a line after two spaces and be followed by a space, so an option
    // named inside another option's line does not count.
    for (const char* option : {"--headless", "--seed N", "--frames N", "--screen WxH", "--input FILE",
                               "--trace FILE", "--shot F:FILE", "--draw-every-frame", "--slow-frame MS", "--help",
                               "--version"})
        EXPECT_NE(help.find(std::string("\n  ") + option + " "), std::string::npos) << option;
    size_t start = 0;
    // Measures each line up to its newline; a last line with no newline is not measured.
    for (size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(end - start, 80u) << help.substr(start, end - start);
}

}  // namespace
