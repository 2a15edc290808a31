// Counter patterns of the puppets' animation, shared by the stage avatar,
// its pet, the celebration and avatars standing on other screens.
#pragma once

// Sway: stage 0 counts the phase up by `step`, stage 1 down; the phase
// swings between about -limit and +limit.
inline void sway(int& phase, int& stage, int limit, int step) {
    if (stage == 0) {
        phase += step;
        if (phase > limit - 1) {
            stage = 1;
            phase -= step;
        }
    } else {
        phase -= step;
        if (phase < -(limit - 1)) stage = 0;
    }
}

// The face of a blink at counter value c: 1 half closed, 2 closed, -1 when
// c is no blink frame.
inline int blink_face(int c) {
    if (c == 10 || c == 11 || c == 15 || c == 16) return 1;
    if (c >= 12 && c <= 14) return 2;
    return -1;
}
