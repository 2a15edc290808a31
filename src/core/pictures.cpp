// The pictures of system/, in their loading order, and the sound effects.
#include "kit/kit.h"
#include "core/assets.h"

namespace {

// Costume strips, kinds 0..9; the pet (kind 10) follows with its own parts.
struct CostumeStrip {
    shell::VariantStrip shell::Assets::*handles;
    const char16_t* path;
    int cell_w;
    int cell_h;
};
constexpr CostumeStrip costume_strips[] = {
    {&shell::Assets::hair, u"system/hair.png", 130, 130},
    {&shell::Assets::torso1, u"system/torso1.png", 50, 60},
    {&shell::Assets::torso2, u"system/torso2.png", 50, 60},
    {&shell::Assets::arm, u"system/arm.png", 20, 54},
    {&shell::Assets::leg, u"system/leg.png", 20, 58},
    {&shell::Assets::shoes, u"system/shoes.png", 20, 34},
    {&shell::Assets::gun, u"system/gun.png", 40, 60},
    {&shell::Assets::backpack, u"system/backpack.png", 74, 60},
    {&shell::Assets::glasses, u"system/glasses.png", 120, 30},
    {&shell::Assets::hat, u"system/hat.png", 140, 100},
};
constexpr int pet_kind = 10;

struct SinglePicture {
    int shell::Assets::*handle;
    const char16_t* path;
};
constexpr SinglePicture shadow_pictures[] = {
    {&shell::Assets::head_s, u"system/head_s.png"}, {&shell::Assets::arm_s, u"system/arm_s.png"},
    {&shell::Assets::arm2_s, u"system/arm2_s.png"}, {&shell::Assets::leg_s, u"system/leg_s.png"},
    {&shell::Assets::body_s, u"system/body_s.png"},
};
constexpr SinglePicture stage_pictures[] = {
    {&shell::Assets::menupad01, u"system/menupad01.png"},
    {&shell::Assets::backgroundback, u"system/backgroundback.png"},
    {&shell::Assets::correct01, u"system/correct01.png"},
    {&shell::Assets::seikaiwaku, u"system/seikaiwaku.png"},
    {&shell::Assets::pm01, u"system/pm01.png"},
    {&shell::Assets::ascreen01a, u"system/ascreen01a.png"},
    {&shell::Assets::soukoua, u"system/soukoua.png"},
    {&shell::Assets::soukouaS, u"system/soukouaS.png"},
    {&shell::Assets::byouG, u"system/byouG.png"},
    {&shell::Assets::hazimerogo, u"system/hazimerogo.png"},
    {&shell::Assets::winwin, u"system/winwin.png"},
    {&shell::Assets::status, u"system/status.png"},
    {&shell::Assets::kakomonwindow, u"system/kakomonwindow.png"},
    {&shell::Assets::mwin05a, u"system/mwin05a.png"},
    {&shell::Assets::lever, u"system/lever.png"},
    {&shell::Assets::mousescr, u"system/mousescr.png"},
    {&shell::Assets::icon16x16, u"system/icon16x16.png"},
    {&shell::Assets::cca10, u"system/cca10.png"},
    {&shell::Assets::riichi, u"system/riichi.png"},
    {&shell::Assets::coin01, u"system/coin01.png"},
    {&shell::Assets::coinslot, u"system/coinslot.png"},
    {&shell::Assets::coinslot2, u"system/coinslot2.png"},
    {&shell::Assets::customize, u"system/customize.png"},
    {&shell::Assets::option2, u"system/option2.png"},
    {&shell::Assets::menupad03, u"system/menupad03.png"},
    {&shell::Assets::unsupported, u"system/unsupported.png"},
    {&shell::Assets::close, u"system/close.png"},
    {&shell::Assets::shop, u"system/shop.png"},
    {&shell::Assets::singingbar, u"system/singingbar.png"},
    {&shell::Assets::vlmemb, u"system/vlmemb.png"},
};

// A strip of a fixed number of frames across (frames x 1).
template <size_t N>
void load_row(std::array<int, N>& handles, const char16_t* path, int cell_w, int cell_h) {
    LoadDivGraph(path, static_cast<int>(N), static_cast<int>(N), 1, cell_w, cell_h, handles.data());
}

void load_singles(const SinglePicture* pictures, size_t count) {
    for (size_t i = 0; i < count; ++i) shell::assets.*pictures[i].handle = LoadGraph(pictures[i].path);
}

// GetRand(9) above 4 picks the second stage background.
constexpr int background_pick_range = 9;
constexpr int background_pick_first_max = 4;

struct EffectSound {
    int shell::Assets::*handle;
    const char16_t* path;
};
constexpr EffectSound effect_sounds[] = {
    {&shell::Assets::gun_wav, u"system/gun.wav"},
    {&shell::Assets::gun2_wav, u"system/gun2.wav"},
    {&shell::Assets::gun3_wav, u"system/gun3.wav"},
    {&shell::Assets::hit1_wav, u"system/hit1.wav"},
    {&shell::Assets::key1_wav, u"system/key1.wav"},
    {&shell::Assets::key2_wav, u"system/key2.wav"},
    {&shell::Assets::key3_wav, u"system/key3.wav"},
    {&shell::Assets::kounyuu_wav, u"system/kounyuu.wav"},
    {&shell::Assets::relstp_wav, u"system/relstp.wav"},
    {&shell::Assets::leverstart_wav, u"system/leverstart.wav"},
    {&shell::Assets::talkusagi_wav, u"system/talkusagi.wav"},
    {&shell::Assets::kougeki_wav, u"system/kougeki.wav"},
    {&shell::Assets::cca_wav, u"system/cca.wav"},
    {&shell::Assets::onara_wav, u"system/onara.wav"},
    {&shell::Assets::cosget_wav, u"system/cosget.wav"},
    {&shell::Assets::riichi_wav, u"system/riichi.wav"},
    {&shell::Assets::coinins_wav, u"system/coinins.wav"},
    {&shell::Assets::sing_wav, u"system/sing.wav"},
    {&shell::Assets::refuse_wav, u"system/refuse.wav"},
};

}  // namespace

void load_pictures() {
    shell::Assets& a = shell::assets;
    for (int kind = 0; kind < pet_kind; ++kind) {
        const CostumeStrip& c = costume_strips[kind];
        a.part_count[kind] = load_strip(a.*c.handles, c.path, c.cell_w, c.cell_h);
    }
    const int p = load_strip(a.pet_body, u"system/pet_body.png", 60, 50);
    a.part_count[pet_kind] = p;
    if (p > 0) {
        LoadDivGraph(u"system/pet_leg.png", p, p, 1, 8, 10, a.pet_leg.data());
        LoadDivGraph(u"system/pet_tail.png", p, p, 1, 30, 20, a.pet_tail.data());
    }
    LoadDivGraph(u"system/pet_face.png", 3, 1, 3, 40, 20, a.pet_face.data());
    load_singles(shadow_pictures, std::size(shadow_pictures));
    load_tips();

    a.background = LoadGraph(GetRand(background_pick_range) > background_pick_first_max
                                 ? u"system/background02.png"
                                 : u"system/background01.png");
    load_singles(stage_pictures, std::size(stage_pictures));

    load_row(a.repeat, u"system/repeat.png", 220, 80);
    load_row(a.presentmini, u"system/presentmini.png", 90, 90);
    load_row(a.present, u"system/present.png", 180, 180);
    load_row(a.button01, u"system/button01.png", 75, 70);
    load_row(a.kaigyouwakutuki, u"system/kaigyouwakutuki.png", 50, 48);
    load_row(a.hissatupika, u"system/hissatupika.png", 240, 136);
    load_row(a.hit002x7, u"system/hit002x7.png", 188, 208);
    load_row(a.blackmatflashx3, u"system/blackmatflashx3.png", 240, 136);
    for (auto& reel : a.reel01) load_row(reel, u"system/reel01.png", 196, 100);
    load_row(a.reel02, u"system/reel02.png", 60, 30);
    load_row(a.power, u"system/power.png", 100, 78);
    load_row(a.linelight, u"system/linelight.png", 90, 90);
    load_row(a.linelightatari, u"system/linelightatari.png", 886, 90);
    load_row(a.onarax7, u"system/onarax7.png", 96, 96);
    load_row(a.nigate, u"system/nigate.png", 208, 64);
    load_row(a.kyouka, u"system/kyouka.png", 208, 64);
    load_row(a.option_btn, u"system/option_btn.png", 150, 50);
    load_row(a.option_btn2, u"system/option_btn2.png", 185, 50);
    load_row(a.extbutton, u"system/extbutton.png", 70, 60);
    load_row(a.face, u"system/face.png", 128, 50);
    load_row(a.osekkai01, u"system/osekkai01.png", 960, 544);
    load_row(a.gunflash, u"system/gunflash.png", 124, 124);
    load_row(a.ledlight, u"system/ledlight.png", 43, 43);
    load_row(a.yattane, u"system/yattane.png", 680, 340);
}

void load_sound_effects() {
    for (const EffectSound& e : effect_sounds) shell::assets.*e.handle = register_sound(e.path);
}
