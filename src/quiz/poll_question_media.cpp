// The background load of a question's picture or sound: the display waits at
// reveal_frame 26 until it finishes, fails or runs too long.
#include "kit/kit.h"
#include "question_bank/question_bank_state.h"
#include "quiz/question_screen.h"
#include "quiz/quiz_state.h"

namespace quiz {

namespace {

constexpr int load_limit_frames = 200;
constexpr int wait_for_media = 26;
constexpr int last_reveal_frame = 40;

enum class Load { none, running, finished, abandoned };

Load load_state() {
    const question_bank::State& b = question_bank::state;
    if (!b.picture_loading && !b.sound_loading) return Load::none;
    const int handle = b.picture_loading ? b.question_image : b.question_sound;
    const int status = CheckHandleASyncLoad(handle);
    if (status == 0) return Load::finished;
    if (status == -1 || ++quiz::state.load_frames >= load_limit_frames) return Load::abandoned;
    return Load::running;
}

}  // namespace

void poll_question_media() {
    quiz::State& q = quiz::state;
    const Load load = load_state();
    if (load == Load::finished) question_bank::end_question_media_load();
    // The question area stays empty; the choices still work.
    if (load == Load::abandoned) {
        question_bank::drop_question_media();
        question_bank::end_question_media_load();
    }
    if (load == Load::running && q.reveal_frame >= wait_for_media) return;
    if (q.reveal_frame < last_reveal_frame) ++q.reveal_frame;
}

}  // namespace quiz
