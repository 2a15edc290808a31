// Sounds as float samples and the WAV writer: 16-bit PCM, with short fades
// at both ends (no clicks) and one loudness for every effect.
#pragma once

#include <string>
#include <vector>

namespace art {

struct Sound {
    int rate = 44100;
    int channels = 1;               // interleaved when 2
    std::vector<float> samples;
};

// Scales the sound so that its loudest 50 ms have the RMS `target`, without
// letting any peak pass 0.95; then fades the first and last `fade_ms` in and
// out.
void finish(Sound& sound, double target = 0.2, double fade_ms = 4.0);

bool write_wav(const Sound& sound, const std::string& path);

}  // namespace art
