// Movies played into a picture handle. Video files do not open as pictures
// yet, so every valid picture reports "not playing" and the calls do nothing.
#include "kit/kit_core.h"

namespace {

int movie_result(int handle) { return kit::find_graph(handle) ? 0 : -1; }

}  // namespace

int PlayMovieToGraph(int handle, int play_type, int sys_play) {
    kit::Trace t("PlayMovieToGraph");
    if (t) t.graph(handle).i(play_type).flag(sys_play);
    return movie_result(handle);
}

int PauseMovieToGraph(int handle, int sys_pause) {
    kit::Trace t("PauseMovieToGraph");
    if (t) t.graph(handle).flag(sys_pause);
    return movie_result(handle);
}

int SeekMovieToGraph(int handle, int ms) {
    kit::Trace t("SeekMovieToGraph");
    if (t) t.graph(handle).i(ms);
    return movie_result(handle);
}

int TellMovieToGraph(int handle) {
    kit::Trace t("TellMovieToGraph");
    if (t) t.graph(handle);
    return movie_result(handle);
}

int GetMovieStateToGraph(int handle) {
    kit::Trace t("GetMovieStateToGraph");
    if (t) t.graph(handle);
    return movie_result(handle);
}

int SetMovieVolumeToGraph(int volume, int handle) {
    kit::Trace t("SetMovieVolumeToGraph");
    if (t) t.i(volume).graph(handle);
    return movie_result(handle);
}
