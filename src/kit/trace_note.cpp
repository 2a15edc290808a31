// Lines the game itself writes into the trace.
#include "kit/kit_internal.h"
#include "kit/kit_run.h"

namespace kit {

void trace_note(const char* routine, const char* note) {
    Trace t("Note");
    if (t) t.text8(routine).text8(note);
}

}  // namespace kit
