/*
 * The single quiz state; reset returns every field to its declared default.
 */
#include "quiz/quiz_state.h"

namespace quiz {

State state;

void reset() { state = State{}; }

}  // namespace quiz
