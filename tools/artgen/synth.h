// Small synthesiser for the effects and the music: band-limited oscillators
// driven by per-time frequency and amplitude curves, noise, bells, filters.
#pragma once

#include <cstdint>
#include <functional>

#include "wav.h"

namespace art {

using Curve = std::function<double(double)>;  // seconds since the note began -> value

enum class Wave { sine, triangle, square, saw, pulse25 };

// A deterministic noise source (the same sounds on every build).
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
    double next();  // -1..1
    int below(int n);

private:
    uint32_t state_;
};

Sound silence(double seconds, int rate = 44100);

void add_tone(Sound& s, double at, double dur, Wave wave, const Curve& freq, const Curve& amp);
void add_noise(Sound& s, double at, double dur, const Curve& amp, uint32_t seed,
               double lowpass_hz = 0);
// A struck metal bar: inharmonic partials with their own decays.
void add_bell(Sound& s, double at, double freq, double dur, double gain);
// A plucked/keyed note with a soft attack, for the music.
void add_key(Sound& s, double at, double freq, double dur, double gain, Wave wave);

void lowpass(Sound& s, double hz);
void highpass(Sound& s, double hz);

// Envelopes.
double decay(double t, double tau);
double attack_release(double t, double dur, double attack, double release);
double note_hz(int midi);

}  // namespace art
