// Opening the sound device. The desktop's sound server or the sound card
// when there is one; otherwise SDL's silent driver, announced in one line,
// so that sounds keep their timing and the game plays on. ALSA reports each
// failed attempt at length on standard error; it is kept quiet while the
// device is being looked for.
#include <alsa/asoundlib.h>

#include <cstdio>
#include <cstdlib>

#include "kit/kit_run.h"
#include "kit/sound_internal.h"

namespace kit::sound {

namespace {

constexpr const char* silent_driver = "dummy";

void ignore_alsa_error(const char*, int, const char*, int, const char*, ...) {}

// One attempt with the driver SDL's hint (or the environment) selects.
bool try_open(int rate, int chunk_frames) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(rate, AUDIO_S16SYS, 2, chunk_frames) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

bool open_device(int rate, int chunk_frames) {
    if (run_options().headless)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, silent_driver, SDL_HINT_OVERRIDE);
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
    snd_lib_error_set_handler(ignore_alsa_error);
    // SDL tries the sound server before the card, or what SDL_AUDIODRIVER names.
    bool open = try_open(rate, chunk_frames);
    snd_lib_error_set_handler(nullptr);
    if (open) return true;

    std::fprintf(stderr, "no sound device: playing on without sound\n");
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, silent_driver, SDL_HINT_OVERRIDE);
    open = try_open(rate, chunk_frames);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!open) Mix_Quit();
    return open;
}

void close_device() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace kit::sound
