/*
 * Builds sounds sample by sample into a Sound's float buffer. add_tone is the core: it grows the
 * buffer to reach at + dur and adds an oscillator, taking the per-sample phase step from the
 * frequency curve and scaling by the amplitude curve. add_bell and add_key are built on add_tone,
 * while add_noise mixes filtered xorshift noise in the same way. Every addition sums into the
 * samples already there, so layers can overlap. lowpass and highpass then run one-pole filters
 * over the whole buffer in place.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace art {

// Xorshift32 step with shifts 13, 17 and 5. A zero state would stay zero forever, which is why the
// constructor turns seed 0 into 1. The low 24 bits are divided by 0x7FFFFF and shifted down by 1,
// giving values from -1 to just over 1.
double Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ & 0xFFFFFF) / double(0x7FFFFF) - 1.0;
}

// Maps next() to 0..1 and then to 0..n, truncating the result. With n = 6, even the largest output
// gives 5.9994, which truncates to 5.
int Noise::below(int n) { return static_cast<int>((next() * 0.5 + 0.5) * n * 0.9999); }

Sound silence(double seconds, int rate) {
    Sound s;
    s.rate = rate;
    // The length truncates: 0.5 s at 44100 Hz gives 22050 zero samples.
    s.samples.assign(static_cast<size_t>(seconds * rate), 0.0f);
    return s;
}

namespace {

// Removes the step discontinuities of saw and square (polyBLEP).
double blep(double t, double dt) {
    // Within one phase step after a jump, t/dt runs 0..1 and the correction goes from -1 up to 0.
    // Within the step before the jump it goes from 0 up to 1, so the step is replaced by a smooth
    // polynomial.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double oscillator(Wave wave, double phase, double dt) {
    switch (wave) {
        case Wave::sine: return std::sin(2 * M_PI * phase);
        // The triangle peaks at 1 at phase 0.5 and reaches -1 at phases 0 and 1.
        case Wave::triangle: return 1.0 - 4.0 * std::fabs(phase - 0.5);
        case Wave::saw: return 2.0 * phase - 1.0 - blep(phase, dt);
        case Wave::square: {
            double v = phase < 0.5 ? 1.0 : -1.0;
            v += blep(phase, dt);
            // The square falls at phase 0.5. Shifting the phase by half a cycle moves that drop to
            // 0, where blep corrects it, and subtracting handles the downward direction.
            v -= blep(std::fmod(phase + 0.5, 1.0), dt);
            return v;
        }
        case Wave::pulse25: {
            double v = phase < 0.25 ? 1.0 : -1.0;
            v += blep(phase, dt);
            // The pulse falls at 0.25. Adding 0.75 moves that point to phase 0, where blep acts.
            v -= blep(std::fmod(phase + 0.75, 1.0), dt);
            return v;
        }
    }
    return 0.0;
}

}  // namespace

void add_tone(Sound& s, double at, double dur, Wave wave, const Curve& freq, const Curve& amp) {
    // Start and length truncate to whole samples. The buffer grows with zeros when a tone runs
    // past its end, and it never shrinks.
    const size_t first = static_cast<size_t>(at * s.rate);
    const size_t count = static_cast<size_t>(dur * s.rate);
    if (s.samples.size() < first + count) s.samples.resize(first + count, 0.0f);
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        // t restarts at 0 for each call, so the curves see time since the note began, not time
        // within the Sound.
        const double t = double(i) / s.rate;
        // This is the phase step per sample; 440 Hz at 44100 Hz gives about 0.00998. It is capped
        // at 0.49 so that blep's before and after regions, each dt wide, stay apart.
        const double dt = std::min(freq(t) / s.rate, 0.49);
        s.samples[first + i] += static_cast<float>(oscillator(wave, phase, dt) * amp(t));
        // Phase accumulates rather than being computed from t, so a changing frequency curve
        // glides without jumps.
        phase = std::fmod(phase + dt, 1.0);
    }
}

void add_noise(Sound& s, double at, double dur, const Curve& amp, uint32_t seed, double lowpass_hz) {
    const size_t first = static_cast<size_t>(at * s.rate);
    const size_t count = static_cast<size_t>(dur * s.rate);
    if (s.samples.size() < first + count) s.samples.resize(first + count, 0.0f);
    Noise noise(seed);
    // One-pole smoothing coefficient. A lowpass_hz of 0 or below gives k = 1, so y follows the raw
    // noise.
    const double k = lowpass_hz > 0 ? 1.0 - std::exp(-2 * M_PI * lowpass_hz / s.rate) : 1.0;
    double y = 0;
    for (size_t i = 0; i < count; ++i) {
        y += k * (noise.next() - y);
        s.samples[first + i] += static_cast<float>(y * amp(double(i) / s.rate));
    }
}

void add_bell(Sound& s, double at, double freq, double dur, double gain) {
    // Four partials at inharmonic ratios, each quieter and shorter-lived than the one before.
    static constexpr double ratio[] = {1.0, 2.76, 5.4, 8.93};
    static constexpr double level[] = {1.0, 0.45, 0.22, 0.1};
    static constexpr double tau[] = {0.42, 0.2, 0.1, 0.05};
    for (int p = 0; p < 4; ++p) {
        const double f = freq * ratio[p];
        // Partials above 45% of the rate are skipped. At 44100 Hz a 3000 Hz bell keeps 16200 Hz
        // but drops 26790 Hz.
        if (f > s.rate * 0.45) continue;
        const double length = std::min(dur, tau[p] * 7);
        // Each partial stops after seven time constants or at dur, whichever comes first. Its
        // decay constant stretches as tau * dur / 0.6, so dur 0.6 uses the listed values, and a 2
        // ms ramp softens the strike.
        add_tone(s, at, length, Wave::sine, [f](double) { return f; },
                 [=](double t) { return gain * level[p] * decay(t, tau[p] * dur / 0.6) *
                                        std::min(1.0, t / 0.002); });
    }
}

void add_key(Sound& s, double at, double freq, double dur, double gain, Wave wave) {
    // The note lasts dur plus a 0.12 s tail. The envelope rises over 8 ms and falls linearly over
    // the last 0.12 s, and meanwhile sinks from full level towards 55% with a 0.25 s decay.
    add_tone(s, at, dur + 0.12, wave, [freq](double) { return freq; },
             [=](double t) { return gain * attack_release(t, dur + 0.12, 0.008, 0.12) * (0.55 + 0.45 * decay(t, 0.25)); });
}

void lowpass(Sound& s, double hz) {
    // y starts at 0, so a buffer that opens at a non-zero level ramps in from silence.
    const double k = 1.0 - std::exp(-2 * M_PI * hz / s.rate);
    double y = 0;
    for (float& v : s.samples) {
        y += k * (v - y);
        v = static_cast<float>(y);
    }
}

void highpass(Sound& s, double hz) {
    const double k = 1.0 - std::exp(-2 * M_PI * hz / s.rate);
    double y = 0;
    for (float& v : s.samples) {
        y += k * (v - y);
        // The highpass output is the input minus its own lowpassed copy.
        v = static_cast<float>(v - y);
    }
}

double decay(double t, double tau) { return std::exp(-t / tau); }

double attack_release(double t, double dur, double attack, double release) {
    // Linear ramps up over attack and down over the final release seconds, clamped at zero past
    // dur. For example, dur 1, release 0.12 and t 0.94 give 0.5.
    if (t < attack) return t / attack;
    if (t > dur - release) return std::max(0.0, (dur - t) / release);
    return 1.0;
}

// Equal temperament with MIDI note 69 at 440 Hz; note 60 gives about 261.63 Hz.
double note_hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

}  // namespace art
