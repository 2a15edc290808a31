/*
 * Levels, fades and saves rendered sounds. finish scales a Sound so its loudest 50 ms stretch
 * reaches a target RMS, subject to a peak limit, then fades both ends. write_wav packs the
 * interleaved samples as 16-bit PCM in a RIFF WAVE file built in memory and written in one go.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace art {

void finish(Sound& sound, double target, double fade_ms) {
    std::vector<float>& s = sound.samples;
    if (s.empty()) return;
    // The window covers 50 ms of interleaved samples, for example 2205 per channel at 44100 Hz,
    // and is never smaller than 1.
    const size_t window = std::max<size_t>(1, static_cast<size_t>(sound.rate * 0.05) * sound.channels);
    double loudest = 0, sum = 0, peak = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        sum += double(s[i]) * s[i];
        if (i >= window) sum -= double(s[i - window]) * s[i - window];
        // A running sum of squares over the last window samples. Before a full window has been
        // seen, it divides by the count so far, so even short sounds get a mean.
        loudest = std::max(loudest, sum / std::min(window, i + 1));
        peak = std::max(peak, double(std::fabs(s[i])));
    }
    const double rms = std::sqrt(loudest);
    double gain = rms > 0 ? target / rms : 1.0;
    // The gain brings the loudest window to the target RMS, unless that would push the peak above
    // 0.95, in which case the peak sets the gain.
    if (peak * gain > 0.95) gain = 0.95 / peak;
    for (float& v : s) v = static_cast<float>(v * gain);

    const size_t frames = s.size() / sound.channels;
    // A raised-cosine fade in and out lasting fade_ms, capped at half the frames so the two fades
    // never overlap.
    const size_t fade = std::min(frames / 2, static_cast<size_t>(sound.rate * fade_ms / 1000.0));
    for (size_t i = 0; i < fade; ++i) {
        const float k = static_cast<float>(0.5 - 0.5 * std::cos(M_PI * i / fade));
        for (int c = 0; c < sound.channels; ++c) {
            s[i * sound.channels + c] *= k;
            s[(frames - 1 - i) * sound.channels + c] *= k;
        }
    }
}

namespace {

void put16(std::string& out, int v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

bool write_wav(const Sound& sound, const std::string& path) {
    // Two bytes per 16-bit sample. The RIFF size counts everything after its own 8-byte header,
    // hence 36 + data.
    const uint32_t data_bytes = static_cast<uint32_t>(sound.samples.size() * 2);
    std::string out;
    out.reserve(44 + data_bytes);
    out += "RIFF";
    put32(out, 36 + data_bytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, sound.channels);
    put32(out, sound.rate);
    put32(out, sound.rate * sound.channels * 2);
    put16(out, sound.channels * 2);
    put16(out, 16);
    out += "data";
    put32(out, data_bytes);
    for (float v : sound.samples) {
        const float c = std::clamp(v, -1.0f, 1.0f);
        // Values are clamped to -1..1 and scaled by 32767, so the two extremes map to -32767 and
        // 32767.
        put16(out, static_cast<int>(std::lround(c * 32767.0f)));
    }
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // True when the stream reports no failure after being opened and written.
    return static_cast<bool>(file);
}

}  // namespace art
