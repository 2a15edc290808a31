#include "kit/kit.h"
#include "core/assets.h"
#include "core/screen.h"
#include "slot/payout.h"
#include "slot/slot_state.h"

namespace slot {

namespace {

constexpr int game_price = 5;
constexpr int landing = 10;       // the coin drops into the slot
constexpr int resting = 12;       // the last key position; the counter stays here
// The next coin starts once this coin's counter is past the value.
constexpr int next_after[slot::free_coins - 1] = {6, 7, 6, 7};
constexpr int start_jitter = 2;   // GetRand(2): coins fall slightly out of step

// Key position and slot bounce by counter; -1: this coin leaves the bounce alone.
struct Key {
    int last;
    int x, y, bounce;
};
constexpr Key coin_keys[] = {
    {1, 490, 200, 0},  {3, 475, 206, 0},  {5, 452, 228, 0},     {7, 440, 249, 1},
    {9, 440, 263, 2},  {11, 440, 273, 1}, {resting, 440, 283, -1},
};

const Key& key_for(int counter) {
    for (const Key& k : coin_keys)
        if (counter <= k.last) return k;
    return coin_keys[sizeof coin_keys / sizeof coin_keys[0] - 1];
}

void advance_coins() {
    slot::State& m = slot::state;
    int* c = m.topup_counter;
    for (int i = 0; i < slot::free_coins; ++i) {
        const bool started = i == 0 || c[i - 1] > next_after[i - 1];
        if (!started || c[i] >= resting) continue;
        if (i > 0 && c[i] == 0) c[i] += GetRand(start_jitter);
        ++c[i];
        if (c[i] > resting) c[i] = resting;
        if (c[i] == landing) {
            ++m.coins;
            ++m.net_coins;
            PlaySoundMem(core::assets.coinins_wav, DX_PLAYTYPE_BACK, TRUE);
        }
    }
}

}  // namespace

void top_up(int in_hub) {
    slot::State& m = slot::state;
    const core::Assets& a = core::assets;
    const int y_offset = core::screen.y_offset;
    if (!in_hub || m.coins >= game_price) {
        for (int& c : m.topup_counter) c = 0;
        DrawGraph(810, y_offset + 476, a.coinslot2, TRUE);
        return;
    }
    advance_coins();
    int bounce = 0;
    for (int c : m.topup_counter)
        if (key_for(c).bounce >= 0) bounce = key_for(c).bounce;
    DrawGraph(810, y_offset + 2 * bounce + 474, a.coinslot2, TRUE);
    const int* c = m.topup_counter;
    for (int i = 0; i < slot::free_coins; ++i) {
        if (c[i == 0 ? 0 : 1] <= 0) continue;
        const Key& k = key_for(c[i]);
        DrawRotaGraph2F(static_cast<float>(2 * k.x + 2), static_cast<float>(y_offset + 2 * k.y), 67.0f, 67.0f,
                        0.55, 0.0, a.coin01, TRUE);
    }
    DrawGraph(836, y_offset + 2 * bounce + 505, a.coinslot, TRUE);
}

}  // namespace slot
