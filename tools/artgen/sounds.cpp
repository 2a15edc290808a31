// The sound effects of system/: all synthesised, 44.1 kHz mono, short, with
// the same loudness (finish()) and faded ends.
#include <cmath>

#include "families.h"
#include "synth.h"

namespace art {

namespace {

// A curve that ignores t and returns v, used for tones of steady pitch.
Curve fixed(double v) {
    return [v](double) { return v; };
}

// A toy blaster: a falling square chirp over a noise puff. `size` 1..3
// makes it longer, lower and fuller.
Sound blaster(int size) {
    // For size 1 to 3 the sound lasts 0.24 to 0.40 s and the chirp 0.18 to 0.30 s. The chirp
    // starts at 1650, 1400 or 1150 Hz and falls toward 145, 120 or 95 Hz.
    Sound s = silence(0.16 + 0.08 * size);
    const double top = 1900.0 - 250 * size, bottom = 170.0 - 25 * size;
    const double len = 0.12 + 0.06 * size;
    // Pitch decays exponentially from top toward bottom at rate 22 / size, so larger blasts fall
    // more slowly.
    add_tone(s, 0, len, Wave::square,
             [=](double t) { return bottom + (top - bottom) * std::exp(-t * 22 / size); },
             [=](double t) { return 0.35 * decay(t, len / 2.5); });
    // A saw an octave under the square, falling at rate 18 / size, thickens the chirp.
    add_tone(s, 0, len, Wave::saw,
             [=](double t) { return 0.5 * (bottom + (top - bottom) * std::exp(-t * 18 / size)); },
             [=](double t) { return 0.22 * decay(t, len / 2.5); });
    // The noise seed changes with size, so each gun's puff is different.
    add_noise(s, 0, 0.05 + 0.03 * size, [=](double t) { return 0.5 * decay(t, 0.018 * size); },
              11u * size, 3000);
    // Only size 3 gets the boom; its sine falls from 110 Hz to 62 Hz over its 0.3 s.
    if (size == 3) {
        // The somersault shot ends in a deep boom.
        add_tone(s, 0.02, 0.3, Wave::sine, [](double t) { return 110 - 160 * t; },
                 [](double t) { return 0.8 * decay(t, 0.09); });
    }
    lowpass(s, 9000);
    return s;
}

Sound thud() {
    Sound s = silence(0.3);
    // A sine falling from 165 Hz toward 55 Hz, under a short noise burst for the impact.
    add_tone(s, 0, 0.3, Wave::sine, [](double t) { return 55 + 110 * std::exp(-t * 25); },
             [](double t) { return decay(t, 0.08); });
    add_noise(s, 0, 0.08, [](double t) { return 0.6 * decay(t, 0.012); }, 7, 1800);
    return s;
}

Sound key_click(double pitch, uint32_t seed) {
    Sound s = silence(0.05);
    // The seed differs per key, so the three key sounds do not share the same noise.
    add_noise(s, 0, 0.03, [](double t) { return decay(t, 0.004); }, seed, 6000);
    add_tone(s, 0, 0.04, Wave::sine, fixed(pitch), [](double t) { return 0.5 * decay(t, 0.008); });
    // Cuts everything below 400 Hz, leaving a sharp click.
    highpass(s, 400);
    return s;
}

Sound payout() {
    Sound s = silence(0.75);
    static constexpr int notes[] = {84, 88, 91, 96, 91, 96};
    // Six bells 55 ms apart, the last starting at 0.275 s.
    for (int i = 0; i < 6; ++i) add_bell(s, 0.055 * i, note_hz(notes[i]), 0.5, 0.6);
    add_noise(s, 0, 0.08, [](double t) { return 0.15 * decay(t, 0.02); }, 21, 8000);
    highpass(s, 200);
    return s;
}

Sound reel_stop() {
    Sound s = silence(0.16);
    // The knock falls from 290 Hz toward 90 Hz; a brief 1400 Hz square tick rides on top.
    add_tone(s, 0, 0.16, Wave::sine, [](double t) { return 90 + 200 * std::exp(-t * 60); },
             [](double t) { return decay(t, 0.04); });
    add_noise(s, 0, 0.03, [](double t) { return 0.7 * decay(t, 0.005); }, 5, 4000);
    add_tone(s, 0, 0.05, Wave::square, fixed(1400), [](double t) { return 0.08 * decay(t, 0.01); });
    return s;
}

Sound lever_pull() {
    Sound s = silence(0.42);
    // A ratchet: clicks coming faster, then the spring's low thunk.
    double at = 0;
    for (int i = 0; i < 6; ++i) {
        add_noise(s, at, 0.02, [](double t) { return 0.55 * decay(t, 0.003); }, 31u + i, 5000);
        // Each click's pitch steps down 120 Hz from 2200 Hz.
        add_tone(s, at, 0.02, Wave::sine, fixed(2200 - 120 * i),
                 [](double t) { return 0.25 * decay(t, 0.004); });
        // The gaps shrink by 4 ms each (45, 41, 37, 33, 29, 25 ms), so the clicks speed up. The
        // thunk then starts at 0.21 s and ends at 0.37 s, inside the 0.42 s buffer.
        at += 0.045 - 0.004 * i;
    }
    add_tone(s, at, 0.16, Wave::sine, [](double t) { return 80 + 120 * std::exp(-t * 40); },
             [](double t) { return 0.9 * decay(t, 0.05); });
    add_tone(s, at, 0.16, Wave::triangle, [](double t) { return 330 + 30 * std::sin(t * 140); },
             [](double t) { return 0.15 * decay(t, 0.05); });
    return s;
}

Sound talk_blip() {
    Sound s = silence(0.09);
    // A sweep rising from 520 to 754 Hz over 0.09 s, with a sine at twice its frequency above it.
    add_tone(s, 0, 0.09, Wave::pulse25, [](double t) { return 520 + 2600 * t; },
             [](double t) { return 0.6 * attack_release(t, 0.09, 0.005, 0.04); });
    add_tone(s, 0, 0.09, Wave::sine, [](double t) { return 1040 + 5200 * t; },
             [](double t) { return 0.25 * attack_release(t, 0.09, 0.005, 0.04); });
    lowpass(s, 4500);
    return s;
}

Sound boing() {
    Sound s = silence(0.32);
    // Pitch climbs from 260 Hz toward 780 Hz with a 40 Hz wobble; the triangle doubles it an
    // octave up.
    add_tone(s, 0, 0.32, Wave::sine,
             [](double t) { return 260 + 520 * (1 - std::exp(-t * 14)) + 40 * std::sin(t * 90); },
             [](double t) { return attack_release(t, 0.32, 0.006, 0.12); });
    add_tone(s, 0, 0.32, Wave::triangle,
             [](double t) { return 2 * (260 + 520 * (1 - std::exp(-t * 14))); },
             [](double t) { return 0.2 * attack_release(t, 0.32, 0.006, 0.12); });
    return s;
}

Sound chime() {
    Sound s = silence(0.55);
    add_bell(s, 0, note_hz(88), 0.5, 0.7);
    // The second bell comes 90 ms after the first.
    add_bell(s, 0.09, note_hz(95), 0.55, 0.7);
    return s;
}

Sound comic_wind() {
    Sound s = silence(0.75);
    Noise wobble(77);
    double f = 95;
    // Three sputters, each a buzzing low saw whose pitch wanders.
    static constexpr double starts[] = {0.0, 0.2, 0.34};
    static constexpr double lengths[] = {0.16, 0.1, 0.38};
    // Sputters start at 0, 0.2 and 0.34 s, and the last ends at 0.72 s, inside the 0.75 s buffer.
    // The base pitch drops 12 Hz per sputter (95, 83, 71) plus jitter, which is next() × 10.
    for (int k = 0; k < 3; ++k) {
        const double len = lengths[k], base = f - 12 * k;
        const double jitter = wobble.next() * 10;
        // Within the envelope, the level swings between 0.5 and 1 at sin(210 t), which makes the
        // buzz.
        add_tone(s, starts[k], len, Wave::saw,
                 [=](double t) { return base + jitter + 18 * std::sin(t * 70) - 30 * t; },
                 [=](double t) { return 0.7 * attack_release(t, len, 0.01, len * 0.4) *
                                        (0.75 + 0.25 * std::sin(t * 210)); });
    }
    // Quiet low noise spanning all three sputters.
    add_noise(s, 0, 0.72, [](double t) { return 0.12 * attack_release(t, 0.72, 0.02, 0.3); }, 78, 700);
    lowpass(s, 1400);
    return s;
}

Sound fanfare() {
    Sound s = silence(1.3);
    static constexpr int notes[] = {72, 76, 79, 84};
    static constexpr double at[] = {0.0, 0.12, 0.24, 0.38};
    for (int i = 0; i < 4; ++i) {
        // Three short notes and a held one: the last starts at 0.38 s and lasts 0.85 s, ending at
        // 1.23 s in the 1.3 s buffer.
        const double len = i == 3 ? 0.85 : 0.16;
        const double f = note_hz(notes[i]);
        // A saw with a slight vibrato, plus a square an octave below it.
        add_tone(s, at[i], len, Wave::saw, [f](double t) { return f * (1 + 0.006 * std::sin(t * 34)); },
                 [len](double t) { return 0.3 * attack_release(t, len, 0.015, 0.12); });
        add_tone(s, at[i], len, Wave::square, [f](double) { return f * 0.5; },
                 [len](double t) { return 0.12 * attack_release(t, len, 0.015, 0.12); });
    }
    // Five sparkle bells from 0.38 s, 70 ms apart, alternating between two pitches.
    for (int i = 0; i < 5; ++i) add_bell(s, 0.38 + 0.07 * i, note_hz(96 + (i % 2) * 4), 0.35, 0.25);
    lowpass(s, 6000);
    return s;
}

Sound reach_alert() {
    Sound s = silence(0.55);
    for (int i = 0; i < 2; ++i) {
        const double f = note_hz(81 + 7 * i);
        // The second note starts 0.12 s later at a note number 7 higher, and each note gets a bell
        // an octave up.
        add_tone(s, 0.12 * i, 0.22, Wave::square, [f](double) { return f; },
                 [](double t) { return 0.3 * attack_release(t, 0.22, 0.005, 0.1); });
        add_bell(s, 0.12 * i, f * 2, 0.35, 0.35);
    }
    lowpass(s, 7000);
    return s;
}

// Two low falling buzzes: the shop says no.
Sound refusal() {
    Sound s = silence(0.4);
    for (int i = 0; i < 2; ++i) {
        const double start = 0.16 * i;
        // Each buzz falls from 196 Hz to about 180 Hz over its 0.13 s; the second starts at 0.16
        // s.
        add_tone(s, start, 0.13, Wave::square, [](double t) { return 196 - 120 * t; },
                 [](double t) { return 0.35 * attack_release(t, 0.13, 0.005, 0.04); });
    }
    lowpass(s, 2500);
    return s;
}

Sound coin_clink() {
    Sound s = silence(0.32);
    add_bell(s, 0, 2637, 0.3, 0.6);
    add_bell(s, 0.045, 3520, 0.32, 0.5);
    add_noise(s, 0, 0.02, [](double t) { return 0.3 * decay(t, 0.004); }, 91, 9000);
    // Cuts everything below 600 Hz so only the bright ring remains.
    highpass(s, 600);
    return s;
}

// A sung "ah" around E4. Played back between 25000 and 90000 Hz the pitch
// spans about an octave down to an octave up, so it is recorded at 44100 Hz
// with harmonics only up to 9 kHz and a gentle vibrato that stays musical
// at every rate.
Sound sung_note() {
    Sound s = silence(0.9);
    const double f0 = 329.63;
    struct Formant {
        double hz, width, gain;
    };
    static constexpr Formant vowel_a[] = {{750, 110, 1.0}, {1150, 130, 0.55}, {2600, 200, 0.25}};
    // Harmonics continue while f0 × k < 9000, that is k = 1 to 27.
    for (int k = 1; f0 * k < 9000; ++k) {
        double a = 0;
        for (const Formant& f : vowel_a) {
            const double d = (f0 * k - f.hz) / f.width;
            // Each formant adds a Gaussian bump around its centre. For k = 2 (659 Hz), the 750 Hz
            // formant gives exp(-0.5 × 0.825²) ≈ 0.71, and the other two add almost nothing.
            a += f.gain * std::exp(-0.5 * d * d);
        }
        // A 1 / k floor plus the formant shape scaled by 1 / √k: for k = 2, 0.06 + 0.6 × 0.71 /
        // 1.41 ≈ 0.36.
        a = 0.12 / k + 0.6 * a / std::sqrt(k);
        add_tone(s, 0, 0.9, Wave::sine,
                 [=](double t) {
                     // Vibrato depth stays 0 for the first 0.15 s, then ramps to 1.2 % by 0.4 s,
                     // at 5.6 Hz.
                     const double depth = 0.012 * std::min(1.0, std::max(0.0, (t - 0.15) / 0.25));
                     return f0 * k * (1 + depth * std::sin(2 * M_PI * 5.6 * t));
                 },
                 [=](double t) { return a * attack_release(t, 0.9, 0.05, 0.25); });
    }
    return s;
}

}  // namespace

void make_sounds(Output& out) {
    struct Effect {
        const char* file;
        Sound (*make)();
        double loudness = 0.2;  // quieter for the clicks that sound on every key
    };
    // Capture-less lambdas convert to the make function pointer. Entries without a third value
    // keep the loudness of 0.2.
    const Effect effects[] = {
        {"gun.wav", [] { return blaster(1); }},
        {"gun2.wav", [] { return blaster(2); }},
        {"gun3.wav", [] { return blaster(3); }},
        {"hit1.wav", thud},
        {"key1.wav", [] { return key_click(2400, 1); }, 0.16},
        {"key2.wav", [] { return key_click(2000, 2); }, 0.16},
        {"key3.wav", [] { return key_click(2800, 3); }, 0.16},
        {"kounyuu.wav", payout},
        {"relstp.wav", reel_stop},
        {"leverstart.wav", lever_pull},
        {"talkusagi.wav", talk_blip, 0.14},
        {"kougeki.wav", boing},
        {"cca.wav", chime},
        {"onara.wav", comic_wind},
        {"cosget.wav", fanfare},
        {"riichi.wav", reach_alert},
        {"coinins.wav", coin_clink},
        {"sing.wav", sung_note},
        {"refuse.wav", refusal},
    };
    for (const Effect& e : effects) {
        // Each effect is built, brought to its loudness by finish(), and written under system/.
        Sound s = e.make();
        finish(s, e.loudness);
        out.wav(s, std::string("system/") + e.file);
    }
}

}  // namespace art
