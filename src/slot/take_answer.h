// What the slot machine takes from a judged answer.
#pragma once

namespace slot {

// The answer just judged in question scene `scene`: result is score_answer's
// (2 correct within the quick limit, 1 correct, 0 wrong). A correct answer
// raises the correct and time badges, and a quick one gives the assist (a
// quick answer to the game's first question lets a reel slide up to four
// rows); a wrong one
// lowers the badges and costs a power step (never below 1), unless it was not
// scored (the weak-list button).
void take_answer(int result, bool scored, int scene);

}  // namespace slot
