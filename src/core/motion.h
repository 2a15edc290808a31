// Easing used by every moving element: a linear approach, an overshoot of up
// to 6 % over the last nine frames and a small rebound, landing on `to` at t1.
// Pure; calling with the counter running backwards plays the motion in reverse.
#pragma once

int slide_int(int t, int t0, int t1, int from, int to);
double slide_real(int t, int t0, int t1, double from, double to);
