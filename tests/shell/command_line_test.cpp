#include <gtest/gtest.h>

#include <vector>

#include "shell/command_line.h"

namespace {

CommandLine parse(std::vector<const char*> args) {
    args.insert(args.begin(), "reelwise");
    return parse_command_line(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, NoOptionsIsAnOrdinaryRun) {
    const CommandLine c = parse({});
    EXPECT_TRUE(c.ok);
    EXPECT_FALSE(c.run.headless);
    EXPECT_FALSE(c.run.seeded);
    EXPECT_EQ(c.frames, 0);
    EXPECT_EQ(c.run.screen_w, 0);
    EXPECT_TRUE(c.run.shots.empty());
}

TEST(CommandLine, EveryOption) {
    const CommandLine c = parse({"--headless", "--seed", "7", "--frames", "400", "--screen", "1280x1024",
                                 "--input", "in.txt", "--trace", "t.tsv", "--shot", "60:title.png",
                                 "--shot", "300:hub.png"});
    ASSERT_TRUE(c.ok) << c.error;
    EXPECT_TRUE(c.run.headless);
    EXPECT_TRUE(c.run.seeded);
    EXPECT_EQ(c.run.seed, 7u);
    EXPECT_EQ(c.frames, 400);
    EXPECT_EQ(c.run.screen_w, 1280);
    EXPECT_EQ(c.run.screen_h, 1024);
    EXPECT_EQ(c.run.input_path, "in.txt");
    EXPECT_EQ(c.run.trace_path, "t.tsv");
    ASSERT_EQ(c.run.shots.size(), 2u);
    EXPECT_EQ(c.run.shots[1].first, 300);
    EXPECT_EQ(c.run.shots[1].second, "hub.png");
}

TEST(CommandLine, MalformedOptionsAreRefused) {
    const std::vector<std::vector<const char*>> cases = {
        {"--frames"},          {"--frames", "0"},        {"--frames", "12x"}, {"--seed", "-1"},
        {"--screen", "1920"},  {"--screen", "0x1080"},   {"--shot", "60"},    {"--shot", ":a.png"},
        {"--shot", "60:"},     {"--fullscreen"},         {"--frames", "99999999999"},
    };
    for (const auto& args : cases) {
        const CommandLine c = parse(args);
        EXPECT_FALSE(c.ok) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_FALSE(c.error.empty());
    }
}

}  // namespace
