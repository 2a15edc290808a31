// Sound files to samples: WAV through SDL (keeping the file's own rate, so
// frequency changes know what "unchanged" is), everything else SDL_mixer
// decodes (OGG, MP3, FLAC) in the mixer's format. Both run on the worker.
#include <algorithm>

#include "kit/outside_file.h"
#include "kit/sound_internal.h"

namespace kit::sound {

namespace {

// Pieces fed to the resampler: SDL_AudioStream takes int lengths.
constexpr size_t stream_piece = 1 << 20;

// Loads a WAV through SDL in the file's own format and rate. It returns null when SDL rejects the
// data or the header gives no whole frame size or no positive rate.
PcmPtr decode_wav(SDL_RWops* rw) {
    SDL_AudioSpec wav_format;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(rw, 0, &wav_format, &buffer, &length)) return nullptr;
    auto pcm = std::make_shared<Pcm>();
    pcm->format = wav_format.format;
    pcm->channels = wav_format.channels;
    pcm->rate = wav_format.freq;
    if (pcm->channels > 0 && pcm->rate > 0 && pcm->frame_bytes() > 0) {
        // Drops a partial trailing frame: with 16-bit stereo (4-byte frames), 1001 bytes become
        // 1000.
        length -= length % pcm->frame_bytes();
        pcm->bytes.assign(buffer, buffer + length);
    }
    SDL_FreeWAV(buffer);
    // Checked only after SDL_FreeWAV, so SDL's buffer is released on every path.
    if (pcm->frame_bytes() == 0 || pcm->rate <= 0) return nullptr;
    return pcm;
}

PcmPtr decode_other(SDL_RWops* rw, const Pcm& device) {
    // decode_wav has already read from the stream, so it is rewound before SDL_mixer tries it.
    if (SDL_RWseek(rw, 0, RW_SEEK_SET) < 0) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
    if (!chunk) return nullptr;
    auto pcm = std::make_shared<Pcm>();
    // SDL_mixer hands back samples already converted to the opened device's format, so the
    // device's format and rate describe them.
    pcm->format = device.format;
    pcm->channels = device.channels;
    pcm->rate = device.rate;
    Uint32 length = chunk->alen - chunk->alen % pcm->frame_bytes();
    pcm->bytes.assign(chunk->abuf, chunk->abuf + length);
    Mix_FreeChunk(chunk);
    return pcm;
}

}  // namespace

namespace {

PcmPtr decode_rw(SDL_RWops* rw, const Pcm& device, bool mixer_open) {
    if (!rw) return nullptr;
    // Neither decoder closes `rw` (both pass 0 as freesrc), so it is closed here once on every
    // path.
    PcmPtr pcm = decode_wav(rw);
    // Without a mixer only WAV can be read.
    if (!pcm && mixer_open) pcm = decode_other(rw, device);
    SDL_RWclose(rw);
    return pcm;
}

}  // namespace

PcmPtr decode_file(const std::string& path, const Pcm& device, bool mixer_open) {
    return decode_rw(open_outside_rw(path), device, mixer_open);
}

PcmPtr decode_bytes(const std::string& bytes, const Pcm& device, bool mixer_open) {
    if (bytes.empty()) return nullptr;
    // SDL_RWFromConstMem reads `bytes` in place, so the string must outlive the decode.
    return decode_rw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), device, mixer_open);
}

PcmPtr convert_pcm(const PcmPtr& from, int rate, const Pcm& to) {
    if (!from) return nullptr;
    // Declaring `from` at `rate` changes speed and pitch. For example, 22050 Hz samples declared
    // as 44100 into a 44100 Hz output pass through unresampled and play twice as fast.
    if (from->format == to.format && from->channels == to.channels && rate == to.rate) return from;
    SDL_AudioStream* stream =
        SDL_NewAudioStream(from->format, static_cast<Uint8>(from->channels), rate, to.format,
                           static_cast<Uint8>(to.channels), to.rate);
    if (!stream) return nullptr;
    auto out = std::make_shared<Pcm>();
    out->format = to.format;
    out->channels = to.channels;
    out->rate = to.rate;
    bool ok = true;
    for (size_t at = 0; ok && at < from->bytes.size(); at += stream_piece) {
        size_t piece = std::min(stream_piece, from->bytes.size() - at);
        ok = SDL_AudioStreamPut(stream, from->bytes.data() + at, static_cast<int>(piece)) == 0;
    }
    // Flushing releases the samples the resampler still holds back, so the tail of the sound is
    // not lost.
    ok = ok && SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        out->bytes.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
        int got = SDL_AudioStreamGet(stream, out->bytes.data(), static_cast<int>(out->bytes.size()));
        ok = got >= 0;
        // Keeps only whole output frames so frames() and the play offsets stay exact.
        if (ok) out->bytes.resize(static_cast<size_t>(got) - static_cast<size_t>(got) % out->frame_bytes());
    }
    SDL_FreeAudioStream(stream);
    return ok ? out : nullptr;
}

}  // namespace kit::sound
