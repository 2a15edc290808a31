// Taking a question off the weak list never drives the count below zero.
#include "question_bank/question_bank_state.h"
#include "question_bank/question_bank.h"
#include "rewards_support.h"

namespace {

class WeakList : public Rewards {
protected:
    void SetUp() override { start(); }
};

TEST_F(WeakList, RemovingFromAnEmptyOrShortListKeepsTheCount) {
    question_bank::State& b = question_bank::state;
    // Each case sets the count and the picked entry, then removes. A pick outside 0 to count minus
    // 1 (5 on an empty list, 2 or -1 on two entries) leaves the count as it was, while a pick in
    // range lowers it by one.
    const struct {
        int count, pick, after;
    } cases[] = {{0, 0, 0}, {0, 5, 0}, {2, 2, 2}, {2, -1, 2}, {2, 1, 1}, {1, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " entries, pick " << c.pick);
        b.weak_count = c.count;
        b.weak_pick = c.pick;
        question_bank::remove_from_weak_list();
        EXPECT_EQ(b.weak_count, c.after);
    }
}

}  // namespace
