// Two seamless music loops for bgm/: a bright chiptune-flavoured one and a
// mellow electric-piano one. Every note's tail that runs past the loop's end
// is folded back onto its start, so the loop repeats without a seam.
#include <cmath>

#include "families.h"
#include "synth.h"

namespace art {

namespace {

struct Song {
    double bpm;
    int root;                 // MIDI note of the key
    int chords[8][3];         // per bar, semitones above the root
    int melody_scale[5];      // pentatonic degrees for the tune
    Wave lead;
    bool electric_piano;
};

void fold_loop(Sound& s, size_t length) {
    for (size_t i = length; i < s.samples.size(); ++i) s.samples[i % length] += s.samples[i];
    s.samples.resize(length);
}

void drums(Sound& s, double beat, int bars, bool soft) {
    for (int b = 0; b < bars * 4; ++b) {
        const double t = b * beat;
        if (b % 2 == 0) {
            add_tone(s, t, 0.25, Wave::sine, [](double x) { return 50 + 90 * std::exp(-x * 30); },
                     [soft](double x) { return (soft ? 0.35 : 0.55) * decay(x, 0.09); });
        } else {
            add_noise(s, t, 0.18, [soft](double x) { return (soft ? 0.1 : 0.18) * decay(x, 0.05); }, 900u + b, 3500);
        }
        for (int h = 0; h < 2; ++h) {
            add_noise(s, t + h * beat / 2, 0.05, [soft](double x) { return (soft ? 0.035 : 0.05) * decay(x, 0.012); },
                      300u + b * 2 + h, 0);
        }
    }
}

Sound render(const Song& song, uint32_t seed) {
    const double beat = 60.0 / song.bpm;
    const int bars = 8;
    const size_t length = static_cast<size_t>(bars * 4 * beat * 44100);
    Sound s = silence(bars * 4 * beat + 2.0);
    Noise pick(seed);
    for (int bar = 0; bar < bars; ++bar) {
        const double t0 = bar * 4 * beat;
        const int* chord = song.chords[bar];
        // Bass: root and fifth in eighths (chip) or a walking line (piano).
        for (int e = 0; e < 8; ++e) {
            const int step = song.electric_piano ? (e % 2 ? -100 : chord[(e / 2) % 3]) : (e % 4 == 3 ? chord[2] : chord[0]);
            if (step == -100) continue;
            add_key(s, t0 + e * beat / 2, note_hz(song.root - 24 + step), beat * 0.4, 0.35, Wave::triangle);
        }
        // Chords: stabs on the off-beats, or held electric-piano voicings.
        for (int n = 0; n < 3; ++n) {
            const double f = note_hz(song.root + chord[n]);
            if (song.electric_piano) {
                add_key(s, t0, f, beat * 3.6, 0.09, Wave::sine);
                add_bell(s, t0 + beat * 2, f * 2, 0.8, 0.03);
            } else {
                for (int b = 0; b < 4; ++b) add_key(s, t0 + b * beat + beat / 2, f, beat * 0.3, 0.05, Wave::pulse25);
            }
        }
        // The tune: pentatonic steps that lean on the chord tones.
        int degree = 2;
        for (int e = 0; e < 8; ++e) {
            if (pick.below(5) == 0 && e % 2) continue;
            degree = std::max(0, std::min(4, degree + pick.below(3) - 1));
            const int octave = e < 4 || bar % 2 ? 12 : 24;
            const double len = (e == 7 ? beat : beat / 2) * 0.9;
            add_key(s, t0 + e * beat / 2, note_hz(song.root + octave + song.melody_scale[degree]), len,
                    song.electric_piano ? 0.12 : 0.1, song.lead);
        }
    }
    drums(s, beat, bars, song.electric_piano);
    lowpass(s, song.electric_piano ? 5000 : 8000);
    highpass(s, 30);
    fold_loop(s, length);
    finish(s, 0.16, 0);
    return s;
}

}  // namespace

void make_music(Output& out) {
    const Song morning{112, 60, {{0, 4, 7}, {-3, 0, 4}, {-7, -3, 0}, {-5, -1, 2},
                                 {0, 4, 7}, {-3, 0, 4}, {-7, -3, 0}, {-5, -1, 2}},
                       {0, 2, 4, 7, 9}, Wave::square, false};
    const Song evening{88, 65, {{0, 4, 11}, {-1, 2, 7}, {-3, 0, 5}, {-5, -1, 4},
                                {0, 4, 11}, {-1, 2, 7}, {-3, 0, 5}, {-5, 2, 4}},
                       {0, 2, 4, 7, 9}, Wave::sine, true};
    out.wav(render(morning, 7), "bgm/Morning Study.wav");
    out.wav(render(evening, 11), "bgm/Evening Review.wav");
}

}  // namespace art
