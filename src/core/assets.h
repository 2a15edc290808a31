// Everything loaded once at start-up and kept for the whole run: colours,
// fonts, the pictures of system/ (named after their files), the tip cards and
// the sound effects. A missing file leaves its handle at -1.
#pragma once

#include <array>
#include <cstddef>

#include "kit/kit.h"

namespace core {

template <std::size_t N>
constexpr std::array<int, N> no_handles() {
    std::array<int, N> a{};
    a.fill(-1);
    return a;
}

constexpr int costume_kinds = 11;
constexpr int max_variants = 50;     // handle places per costume kind
constexpr int max_tips = 100;
constexpr int max_effect_sounds = 200;
constexpr int reel_count = 3;

using VariantStrip = std::array<int, max_variants>;

struct Assets {
    // ---- Colours ----
    KitColor white = 0;
    KitColor grey = 0;
    KitColor near_black = 0;
    KitColor red = 0;
    KitColor badge_white = 0;
    KitColor light_grey = 0;
    KitColor badge_blue = 0;
    KitColor panel = 0;
    KitColor panel2 = 0;
    KitColor panel3 = 0;
    KitColor backdrop_colour = 0;

    // ---- Fonts ----
    int georgia_32 = -1;
    int georgia_60 = -1;
    int georgia_38 = -1;
    int georgia_36 = -1;
    int georgia_34 = -1;
    int georgia_28 = -1;
    int georgia_40 = -1;
    std::array<int, 6> text_font = no_handles<6>();   // faces of sys.txt, by size step
    std::array<int, 6> plain_font = no_handles<6>();  // [3..5] used
    int mincho_24 = -1;
    // Set when the main loop starts.
    int message_font = -1;
    KitColor message_colour = 0;
    int question_font = -1;

    // ---- Avatar and pet (costume strips: part_count variants each) ----
    int part_count[costume_kinds] = {};
    VariantStrip hair = no_handles<max_variants>();
    VariantStrip torso1 = no_handles<max_variants>();
    VariantStrip torso2 = no_handles<max_variants>();
    VariantStrip arm = no_handles<max_variants>();
    VariantStrip leg = no_handles<max_variants>();
    VariantStrip shoes = no_handles<max_variants>();
    VariantStrip gun = no_handles<max_variants>();
    VariantStrip backpack = no_handles<max_variants>();
    VariantStrip glasses = no_handles<max_variants>();
    VariantStrip hat = no_handles<max_variants>();
    VariantStrip pet_body = no_handles<max_variants>();
    VariantStrip pet_leg = no_handles<max_variants>();   // part_count[10] cells
    VariantStrip pet_tail = no_handles<max_variants>();  // part_count[10] cells
    std::array<int, 3> pet_face = no_handles<3>();
    int head_s = -1;
    int arm_s = -1;
    int arm2_s = -1;
    int leg_s = -1;
    int body_s = -1;

    // ---- Tip cards system/talk/tips1.png .. ----
    std::array<int, max_tips> tip_images = no_handles<max_tips>();
    int tip_count = 0;

    // ---- Single pictures ----
    int background = -1;  // background01.png or background02.png, chosen at start-up
    int menupad01 = -1;
    int backgroundback = -1;
    int correct01 = -1;
    int seikaiwaku = -1;
    int pm01 = -1;
    int ascreen01a = -1;
    int soukoua = -1;
    int soukouaS = -1;
    int byouG = -1;
    int hazimerogo = -1;
    int winwin = -1;
    int status = -1;
    int kakomonwindow = -1;
    int mwin05a = -1;
    int lever = -1;
    int mousescr = -1;
    int icon16x16 = -1;
    int cca10 = -1;
    int riichi = -1;
    int coin01 = -1;
    int coinslot = -1;
    int coinslot2 = -1;
    int customize = -1;
    int option2 = -1;
    int menupad03 = -1;
    int unsupported = -1;
    int close = -1;
    int shop = -1;
    int singingbar = -1;
    int vlmemb = -1;

    // ---- Fixed strips ----
    std::array<int, 2> repeat = no_handles<2>();
    std::array<int, 6> presentmini = no_handles<6>();
    std::array<int, 4> present = no_handles<4>();
    std::array<int, 3> button01 = no_handles<3>();
    std::array<int, 4> kaigyouwakutuki = no_handles<4>();
    std::array<int, 3> hissatupika = no_handles<3>();
    std::array<int, 7> hit002x7 = no_handles<7>();
    std::array<int, 4> blackmatflashx3 = no_handles<4>();
    std::array<std::array<int, 10>, reel_count> reel01 = {no_handles<10>(), no_handles<10>(),
                                                          no_handles<10>()};  // one strip per reel
    std::array<int, 10> reel02 = no_handles<10>();
    std::array<int, 12> power = no_handles<12>();
    std::array<int, 4> linelight = no_handles<4>();
    std::array<int, 2> linelightatari = no_handles<2>();
    std::array<int, 7> onarax7 = no_handles<7>();
    std::array<int, 5> nigate = no_handles<5>();
    std::array<int, 5> kyouka = no_handles<5>();
    std::array<int, 2> option_btn = no_handles<2>();
    std::array<int, 2> option_btn2 = no_handles<2>();
    std::array<int, 6> extbutton = no_handles<6>();
    std::array<int, 5> face = no_handles<5>();
    std::array<int, 2> osekkai01 = no_handles<2>();
    std::array<int, 3> gunflash = no_handles<3>();
    std::array<int, 11> ledlight = no_handles<11>();
    std::array<int, 5> yattane = no_handles<5>();

    // ---- Sound effects ----
    std::array<int, max_effect_sounds> effect_sounds = no_handles<max_effect_sounds>();
    int effect_sound_count = 0;
    int gun_wav = -1;
    int gun2_wav = -1;
    int gun3_wav = -1;
    int hit1_wav = -1;
    int key1_wav = -1;
    int key2_wav = -1;
    int key3_wav = -1;
    int kounyuu_wav = -1;
    int relstp_wav = -1;
    int leverstart_wav = -1;
    int talkusagi_wav = -1;
    int kougeki_wav = -1;
    int cca_wav = -1;
    int onara_wav = -1;
    int cosget_wav = -1;
    int riichi_wav = -1;
    int coinins_wav = -1;
    int sing_wav = -1;
};

extern Assets assets;

// Every handle back to none, before a new game loads its assets.
void reset_assets();

}  // namespace core

// Colours and fonts, then pictures (tips included), then sound effects.
void load_assets();
void load_colours();
void load_fonts();
void load_pictures();
void load_sound_effects();

// Cuts a strip of cells of cell_w x cell_h: across when the picture is wider
// than one cell, else down. At most `capacity` cells; returns their number.
int load_strip(int* handles, int capacity, const char16_t* path, int cell_w, int cell_h);
template <std::size_t N>
int load_strip(std::array<int, N>& handles, const char16_t* path, int cell_w, int cell_h) {
    return load_strip(handles.data(), static_cast<int>(N), path, cell_w, cell_h);
}
void load_tips();
// Loads a sound effect with three play buffers and registers it for the
// effect volume; 0 without loading once 200 are registered.
int register_sound(const char16_t* path);
// The volume (0..255) of every registered effect; negative does nothing.
void set_effect_volume(int volume);
// text_font[5] and plain_font[5] again, after the answer-size option changed.
void remake_answer_fonts();
// Text in face k (3, 4 or 5) over a two-step near-black shadow.
void draw_shadowed_text(int x, int y, const char16_t* text, int k);
