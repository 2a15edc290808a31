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
    KitColor white = 0;  // plain text
    KitColor grey = 0;  // disabled list rows
    KitColor near_black = 0;  // text shadows and the picture views' edges
    KitColor red = 0;  // warnings
    KitColor badge_white = 0;  // answer-time digits
    KitColor light_grey = 0;  // the title's version line
    KitColor badge_blue = 0;  // a slow answer time
    KitColor panel = 0;  // the stage panel behind the reels
    KitColor panel2 = 0;  // picture view frame, middle
    KitColor panel3 = 0;  // picture view frame, outer
    KitColor backdrop_colour = 0;  // sys.txt backdrop colour

    // ---- Fonts ----
    int georgia_32 = -1;  // headings of panels and results
    int georgia_60 = -1;  // results totals
    int georgia_38 = -1;  // option values, set weights
    int georgia_36 = -1;  // spare size step
    int georgia_34 = -1;  // option labels
    int georgia_28 = -1;  // title and media lines
    int georgia_40 = -1;  // coin and time counters
    std::array<int, 6> text_font = no_handles<6>();   // faces of sys.txt, by size step
    std::array<int, 6> plain_font = no_handles<6>();  // [3..5] used
    int mincho_24 = -1;  // set names
    // Chosen among the faces and colours above as they load.
    int message_font = -1;  // speech window text
    KitColor message_colour = 0;  // speech window text
    int question_font = -1;  // question text

    // ---- Avatar and pet (costume strips: part_count variants each) ----
    int part_count[costume_kinds] = {};  // variants loaded per kind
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
    std::array<int, 3> pet_face = no_handles<3>();  // pet faces
    int head_s = -1;  // puppet head, skin
    int arm_s = -1;  // near arm, skin
    int arm2_s = -1;  // far arm, skin
    int leg_s = -1;  // legs, skin
    int body_s = -1;  // torso, skin

    // ---- Tip cards system/talk/tips1.png .. ----
    std::array<int, max_tips> tip_images = no_handles<max_tips>();
    int tip_count = 0;

    // ---- Single pictures ----
    int background = -1;  // background01.png or background02.png, chosen at start-up
    int menupad01 = -1;  // the hub's menu pad
    int backgroundback = -1;  // the cabinet's back panel
    int correct01 = -1;  // correct-answer badge
    int seikaiwaku = -1;  // frame of the correct choice
    int pm01 = -1;  // review-question badge
    int ascreen01a = -1;  // answer panel
    int soukoua = -1;  // coin panel and time badge, large
    int soukouaS = -1;  // the same, small
    int byouG = -1;  // "sec" of the time badge
    int hazimerogo = -1;  // title picture
    int winwin = -1;  // pay-out panel
    int status = -1;  // results statistics frame
    int kakomonwindow = -1;  // past-question page window
    int mwin05a = -1;  // speech window
    int lever = -1;  // the cabinet's lever
    int mousescr = -1;  // hover highlight
    int icon16x16 = -1;  // coin icon
    int cca10 = -1;  // streak celebration banner
    int riichi = -1;  // reach badge
    int coin01 = -1;  // a bouncing coin
    int coinslot = -1;  // top-up coin slot
    int coinslot2 = -1;  // top-up coin slot, lit
    int customize = -1;  // set panel's costume box
    int option2 = -1;  // media screen panel
    int menupad03 = -1;  // options panel
    int unsupported = -1;  // banner of a file that cannot play
    int close = -1;  // full-screen close corner
    int shop = -1;  // capsule shop panel
    int singingbar = -1;  // pitch strip
    int vlmemb = -1;  // pitch strip knob

    // ---- Fixed strips ----
    std::array<int, 2> repeat = no_handles<2>();  // replay-sound button, up and down
    std::array<int, 6> presentmini = no_handles<6>();  // small capsules by tier
    std::array<int, 4> present = no_handles<4>();  // capsules by tier
    std::array<int, 3> button01 = no_handles<3>();  // stop-button lamps
    std::array<int, 4> kaigyouwakutuki = no_handles<4>();  // next-page marker frames
    std::array<int, 3> hissatupika = no_handles<3>();  // special-move flash
    std::array<int, 7> hit002x7 = no_handles<7>();  // reel hit sparkle
    std::array<int, 4> blackmatflashx3 = no_handles<4>();  // dimming mats, light to dark
    std::array<std::array<int, 10>, reel_count> reel01 = {no_handles<10>(), no_handles<10>(),
                                                          no_handles<10>()};  // reel symbols, one strip per reel
    std::array<int, 10> reel02 = no_handles<10>();  // small reel symbols (results)
    std::array<int, 12> power = no_handles<12>();  // power lamps
    std::array<int, 4> linelight = no_handles<4>();  // pay-line lamps
    std::array<int, 2> linelightatari = no_handles<2>();  // winning-line lights
    std::array<int, 7> onarax7 = no_handles<7>();  // wind gag frames
    std::array<int, 5> nigate = no_handles<5>();  // weak-list banner
    std::array<int, 5> kyouka = no_handles<5>();  // review banner
    std::array<int, 2> option_btn = no_handles<2>();  // set panel buttons
    std::array<int, 2> option_btn2 = no_handles<2>();  // media screen buttons
    std::array<int, 6> extbutton = no_handles<6>();  // hub side buttons
    std::array<int, 5> face = no_handles<5>();  // the avatar's faces, face.png
    std::array<int, 2> osekkai01 = no_handles<2>();  // title's helper picture
    std::array<int, 3> gunflash = no_handles<3>();  // muzzle flash
    std::array<int, 11> ledlight = no_handles<11>();  // LED ring frames
    std::array<int, 5> yattane = no_handles<5>();  // milestone pictures

    // ---- Sound effects ----
    std::array<int, max_effect_sounds> effect_sounds = no_handles<max_effect_sounds>();  // every effect sound, for the effect volume
    int effect_sound_count = 0;
    int effect_volume = 135;  // what every effect plays at, 0..255, as the options set it
    int gun_wav = -1;  // plain shot
    int gun2_wav = -1;  // jump shot
    int gun3_wav = -1;  // somersault shot
    int hit1_wav = -1;  // miss shake
    int key1_wav = -1;  // key click
    int key2_wav = -1;  // confirm
    int key3_wav = -1;  // chime
    int kounyuu_wav = -1;  // pay-out
    int relstp_wav = -1;  // reel stop
    int leverstart_wav = -1;  // lever pulled
    int talkusagi_wav = -1;  // speech and tip cards
    int kougeki_wav = -1;  // special move
    int cca_wav = -1;  // correct answer
    int onara_wav = -1;  // wind gag
    int cosget_wav = -1;  // capsule handed over
    int riichi_wav = -1;  // reach
    int coinins_wav = -1;  // coin lands
    int sing_wav = -1;  // the avatar's song
    int refuse_wav = -1;  // a purchase refused
};

extern Assets assets;

// Every handle back to none, before a new game loads its assets.
void reset_assets();

}  // namespace core

// Colours and fonts, then pictures (tips included), then sound effects. The
// answer faces take the size of the answer-size option `text_style` (0..3).
void load_assets(int text_style);
void load_colours();
void load_fonts(int text_style);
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
// The volume (0..255) of every registered effect, kept for the effects
// played later; negative does nothing.
void set_effect_volume(int volume);
// text_font[5] and plain_font[5] again, after the answer-size option changed.
void remake_answer_fonts(int text_style);
// Text in face k (3, 4 or 5) over a two-step near-black shadow.
void draw_shadowed_text(int x, int y, const char16_t* text, int k);
