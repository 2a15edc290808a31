// The three small loaders (strips, tip cards, sound effects) and the effect volume.
#include "kit/kit.h"
#include "core/assets.h"
#include "core/value_helpers.h"

namespace {

// Size assumed for a strip picture that cannot be loaded.
constexpr int missing_strip_side = 50;

}  // namespace

// The picture is loaded only to measure it, then freed; one that fails to load counts as 50×50.
// Cells run across when it is wider than one cell, else down: 300×50 with 50×50 cells gives 6
// across. Returns the cell count, capped at capacity, or 0 on a bad cell size.
int load_strip(int* handles, int capacity, const char16_t* path, int cell_w, int cell_h) {
    int w = missing_strip_side;
    int h = missing_strip_side;
    const int probe = LoadGraph(path);
    if (probe != -1) GetGraphSize(probe, &w, &h);
    DeleteGraph(probe);
    if (cell_w <= 0 || cell_h <= 0) return 0;
    const bool across = w > cell_w;
    int n = across ? w / cell_w : h / cell_h;
    if (n > capacity) n = capacity;
    if (n <= 0) return 0;
    if (across)
        LoadDivGraph(path, n, n, 1, cell_w, cell_h, handles);
    else
        LoadDivGraph(path, n, 1, n, cell_w, cell_h, handles);
    return n;
}

// Tips are counted from 1 up to the first missing file, so a gap hides every later tip.
void load_tips() {
    core::Assets& a = core::assets;
    a.tip_count = core::max_tips;
    for (int i = 1; i <= core::max_tips; ++i) {
        char16_t path[32];
        format_text(path, 32, u"system/talk/tips%d.png", i);
        a.tip_images[i - 1] = LoadGraph(path);
        if (a.tip_images[i - 1] == -1) {
            a.tip_count = i - 1;
            return;
        }
    }
}

// Kept in the list so set_effect_volume reaches it; once the list is full nothing is loaded and 0
// is returned.
int register_sound(const char16_t* path) {
    core::Assets& a = core::assets;
    if (a.effect_sound_count >= core::max_effect_sounds) return 0;
    const int handle = LoadSoundMem(path, 3, -1);
    a.effect_sounds[a.effect_sound_count++] = handle;
    return handle;
}

// A negative volume is ignored; otherwise it is stored and applied to every registered sound.
void set_effect_volume(int volume) {
    if (volume < 0) return;
    core::Assets& a = core::assets;
    a.effect_volume = volume;
    for (int i = 0; i < a.effect_sound_count; ++i) ChangeVolumeSoundMem(volume, a.effect_sounds[i]);
}
