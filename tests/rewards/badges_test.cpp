// The quiz badges and banners: the right-answer and weak-list badges, the
// review and weak-list banners, the answer-time badge, and the answer time
// that leaves out how long the key was held.
#include <string>
#include <utility>
#include <vector>

#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "slot/slot_state.h"
#include "kit/kit.h"
#include "rewards_support.h"
#include "slot/reward_events.h"

namespace {

// The game is started in SetUp, so each test begins on a running hub.
class Badges : public Rewards {
protected:
    void SetUp() override { start(); }
    // The y at which `picture` was drawn with DrawGraph at x, frame by frame.
    static std::vector<int> ys(const std::string& picture, int x, int from) {
        std::vector<int> out;
        for (const std::string& line : trace_matching("DrawGraph", {picture}, from)) {
            // Trace lines are tab-separated as frame, call, x, y, picture; a points past the
            // second tab, at the x field.
            const size_t a = line.find('\t', line.find('\t') + 1) + 1;
            const size_t b = line.find('\t', a);
            // Draws of the same picture at any other x are skipped.
            if (std::stoi(line.substr(a, b - a)) != x) continue;
            const size_t c = line.find('\t', b + 1);
            out.push_back(std::stoi(line.substr(b + 1, c - b - 1)));
        }
        return out;
    }
};

TEST_F(Badges, RightAnswerBadgeDropsInAndRisesAfterAWrongAnswer) {
    start_game_by_key();
    int from = frame() + 1;
    answer(true);
    ASSERT_TRUE(run_frames(10));
    // From 28 up, 5 pixels a frame, to 0: y = 2 x (92 - offset).
    std::vector<int> down = ys("system/correct01.png#0", 30, from);
    while (!down.empty() && down.front() == 128 + yo) down.erase(down.begin());
    // Leading draws at 128 + yo are the badge still raised, since 2 x (92 - 28) = 128. After them
    // it moves 10 screen pixels a frame from 138 to 178, then holds at 184 = 2 x 92.
    ASSERT_GE(down.size(), 7u);
    const std::vector<int> expected = {138 + yo, 148 + yo, 158 + yo, 168 + yo, 178 + yo, 184 + yo, 184 + yo};
    EXPECT_EQ(std::vector<int>(down.begin(), down.begin() + 7), expected);

    ASSERT_TRUE(question_ready());
    answer(false);
    ASSERT_TRUE(question_ready());
    from = frame() + 1;
    ASSERT_TRUE(run_frames(3));
    // After a wrong answer the badge is drawn back at 128 + yo on each of the next three frames.
    EXPECT_EQ(ys("system/correct01.png#0", 30, from), std::vector<int>(3, 128 + yo)) << "raised under the cabinet";
}

TEST_F(Badges, WeakListBadgeFollowsTheWeakFlag) {
    // The flag is set directly, with no answer given, so only the badge follows it.
    question_bank::state.weak_flag = true;
    const int from = frame() + 1;
    ASSERT_TRUE(run_frames(8));
    const std::vector<int> y = ys("system/pm01.png#0", 30, from);
    ASSERT_EQ(y.size(), 8u);
    // The first of the eight draws is at yo itself and the last is 2 x 23 = 46 pixels lower.
    EXPECT_EQ(y.front(), 2 * (23 - 23) + yo);
    EXPECT_EQ(y.back(), 46 + yo);
}

TEST_F(Badges, BannersDropBounceAndLightUp) {
    // Member pointers let one loop raise each banner through its own flag.
    const std::pair<const char*, bool question_bank::State::*> banners[] = {
        {"system/nigate.png", &question_bank::State::review_flag},
        {"system/kyouka.png", &question_bank::State::weak_flag},
    };
    // Counter 1..13 and back: the y step and the frame; drawn without y_offset.
    const std::vector<std::string> rising = {"-70\t{}#0", "-46\t{}#0", "-22\t{}#0", "2\t{}#0", "14\t{}#0",
                                             "10\t{}#0",  "12\t{}#1",  "12\t{}#2",  "12\t{}#3", "12\t{}#4",
                                             "12\t{}#4",  "12\t{}#4",  "12\t{}#4"};
    for (const auto& [picture, flag] : banners) {
        SCOPED_TRACE(picture);
        question_bank::state.*flag = true;
        int from = frame() + 1;
        for (const std::string& step : rising) {
            std::string at = step;
            at.replace(at.find("{}"), 2, picture);
            ASSERT_TRUE(run_frames(1));
            EXPECT_EQ(count_trace("DrawGraph", {"374\t" + at}, from), 1) << at;
            // from is moved on after every frame, so each step is checked against that one frame
            // alone.
            from = frame() + 1;
        }
        ASSERT_TRUE(run_frames(5));
        question_bank::state.*flag = false;
        from = frame() + 1;
        ASSERT_TRUE(run_frames(15));
        // With the flag cleared, the counter runs back down: the last image is drawn at counters
        // 12, 11 and 10, then the top image once at -70, and after that nothing.
        EXPECT_EQ(count_trace("DrawGraph", {std::string(picture) + "#4"}, from), 3) << "counters 12, 11, 10";
        EXPECT_EQ(count_trace("DrawGraph", {"374\t-70\t" + std::string(picture) + "#0"}, from), 1);
        const int after = frame() + 1;
        ASSERT_TRUE(run_frames(2));
        EXPECT_EQ(count_trace("DrawGraph", {std::string(picture) + "#0"}, after), 0);
    }
}

TEST_F(Badges, HoldingTheKeyDoesNotCountAsAnswerTime) {
    start_game_by_key();
    // With a quick limit of -1 no answer time is at or under the limit, so this answer never
    // counts as quick.
    question_bank::state.quick_limit = -1;
    const int start = question_bank::state.question_start_time;
    // The key goes down at once and is held for two seconds.
    tap(std::to_string(question_bank::state.correct_choice), 120);
    ASSERT_TRUE(run_frames(1));
    // The press is timed after one frame, and answer_time has to land within 20 ms of it.
    const int pressed_at = GetNowCount() - start;
    ASSERT_TRUE(run_frames(122));
    EXPECT_EQ(quiz::state.correct_streak, 1);
    EXPECT_GE(quiz::state.answer_time, pressed_at - 20);
    EXPECT_LE(quiz::state.answer_time, pressed_at + 20);
    EXPECT_GT(GetNowCount() - start, quiz::state.answer_time + 1900) << "released two seconds later";
    // The badge shows the time to the press.
    const std::string shown =
        std::to_string(quiz::state.answer_time / 1000) + "." + std::to_string(quiz::state.answer_time % 1000 / 100);
    EXPECT_GT(count_trace("DrawFormatStringToHandle", {shown}), 0) << shown;
}

TEST_F(Badges, AnswerTimeBadgeSlidesOutAndBackInTheTimesColour) {
    // Answered at once against 7000 the text is white. After 70 frames against a threshold of 1000
    // it is 115,115,255. With reviews off (threshold 0) it stays white even after the wait.
    const struct {
        const char* what;
        int threshold, wait_frames;
        const char* colour;
        const char* other;
    } cases[] = {
        {"fast", 7000, 0, "255,255,255", "115,115,255"},
        {"at the review threshold", 1000, 70, "115,115,255", "255,255,255"},
        {"review off", 0, 70, "255,255,255", "115,115,255"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts the game again, so one case's badge and thresholds do not carry into
        // the next.
        start();
        start_game_by_key();
        question_bank::state.review_threshold = c.threshold;
        ASSERT_TRUE(run_frames(c.wait_frames));
        const int from = frame() + 1;
        answer(true);
        ASSERT_TRUE(run_frames(80));
        const std::vector<int> frames =
            frames_of("DrawGraph", {std::to_string(242 + yo) + "\tsystem/soukoua.png#0"}, from);
        ASSERT_FALSE(frames.empty());
        // 55 frames out, then back from 170 wide, 20 pixels a frame: 8 more.
        EXPECT_EQ(frames.size(), 63u);
        EXPECT_EQ(count_trace("DrawGraph", {"920\t" + std::to_string(242 + yo) + "\tsystem/soukoua.png#0"}, from), 1)
            << "20 pixels wide on the first frame";
        const std::string text_y = std::to_string(256 + yo);
        // Every text draw on the badge's row uses the case's colour, on each of the 63 frames.
        EXPECT_EQ(count_trace("DrawFormatStringToHandle", {text_y + "\t" + c.colour}, from), 63);
        EXPECT_EQ(count_trace("DrawFormatStringToHandle", {text_y + "\t" + c.other}, from), 0);
        EXPECT_EQ(slot::state.time_badge_shown, 0);
    }
}

}  // namespace
