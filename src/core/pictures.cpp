// The pictures of system/, in their loading order, and the sound effects.
#include "kit/kit.h"
#include "core/assets.h"

namespace {

// Costume strips, kinds 0..9; the pet (kind 10) follows with its own parts.
struct CostumeStrip {
    // A pointer to the Assets member that receives this strip's handles, so one table loop fills
    // each named field.
    core::VariantStrip core::Assets::*handles;
    const char16_t* path;
    int cell_w;
    int cell_h;
};
// Indexed by kind: load_pictures reads entry kind for kinds 0..9, so the order here is the kind
// numbering and the table needs all ten entries.
constexpr CostumeStrip costume_strips[] = {
    {&core::Assets::hair, u"system/hair.png", 130, 130},
    {&core::Assets::torso1, u"system/torso1.png", 50, 60},
    {&core::Assets::torso2, u"system/torso2.png", 50, 60},
    {&core::Assets::arm, u"system/arm.png", 20, 54},
    {&core::Assets::leg, u"system/leg.png", 20, 58},
    {&core::Assets::shoes, u"system/shoes.png", 20, 34},
    {&core::Assets::gun, u"system/gun.png", 40, 60},
    {&core::Assets::backpack, u"system/backpack.png", 74, 60},
    {&core::Assets::glasses, u"system/glasses.png", 120, 30},
    {&core::Assets::hat, u"system/hat.png", 140, 100},
};
// The pet's part count is stored at this index of part_count, just after the ten costume kinds.
constexpr int pet_kind = 10;

// A picture loaded whole into one int handle of Assets.
struct SinglePicture {
    int core::Assets::*handle;
    const char16_t* path;
};
// Loaded right after the pet's pictures and before the tips.
constexpr SinglePicture shadow_pictures[] = {
    {&core::Assets::head_s, u"system/head_s.png"}, {&core::Assets::arm_s, u"system/arm_s.png"},
    {&core::Assets::arm2_s, u"system/arm2_s.png"}, {&core::Assets::leg_s, u"system/leg_s.png"},
    {&core::Assets::body_s, u"system/body_s.png"},
};
// Each one is loaded with LoadGraph into the named Assets field, in this order, after the
// background.
constexpr SinglePicture stage_pictures[] = {
    {&core::Assets::menupad01, u"system/menupad01.png"},
    {&core::Assets::backgroundback, u"system/backgroundback.png"},
    {&core::Assets::correct01, u"system/correct01.png"},
    {&core::Assets::seikaiwaku, u"system/seikaiwaku.png"},
    {&core::Assets::pm01, u"system/pm01.png"},
    {&core::Assets::ascreen01a, u"system/ascreen01a.png"},
    {&core::Assets::soukoua, u"system/soukoua.png"},
    {&core::Assets::soukouaS, u"system/soukouaS.png"},
    {&core::Assets::byouG, u"system/byouG.png"},
    {&core::Assets::hazimerogo, u"system/hazimerogo.png"},
    {&core::Assets::winwin, u"system/winwin.png"},
    {&core::Assets::status, u"system/status.png"},
    {&core::Assets::kakomonwindow, u"system/kakomonwindow.png"},
    {&core::Assets::mwin05a, u"system/mwin05a.png"},
    {&core::Assets::lever, u"system/lever.png"},
    {&core::Assets::mousescr, u"system/mousescr.png"},
    {&core::Assets::icon16x16, u"system/icon16x16.png"},
    {&core::Assets::cca10, u"system/cca10.png"},
    {&core::Assets::riichi, u"system/riichi.png"},
    {&core::Assets::coin01, u"system/coin01.png"},
    {&core::Assets::coinslot, u"system/coinslot.png"},
    {&core::Assets::coinslot2, u"system/coinslot2.png"},
    {&core::Assets::customize, u"system/customize.png"},
    {&core::Assets::option2, u"system/option2.png"},
    {&core::Assets::menupad03, u"system/menupad03.png"},
    {&core::Assets::unsupported, u"system/unsupported.png"},
    {&core::Assets::close, u"system/close.png"},
    {&core::Assets::shop, u"system/shop.png"},
    {&core::Assets::singingbar, u"system/singingbar.png"},
    {&core::Assets::vlmemb, u"system/vlmemb.png"},
};

// A strip of a fixed number of frames across (frames x 1).
template <size_t N>
void load_row(std::array<int, N>& handles, const char16_t* path, int cell_w, int cell_h) {
    // N frames across, N in all, one row high, each cell_w by cell_h; the size of the handle array
    // fixes the frame count.
    LoadDivGraph(path, static_cast<int>(N), static_cast<int>(N), 1, cell_w, cell_h, handles.data());
}

void load_singles(const SinglePicture* pictures, size_t count) {
    // Stores each loaded handle through its member pointer into the shared assets.
    for (size_t i = 0; i < count; ++i) core::assets.*pictures[i].handle = LoadGraph(pictures[i].path);
}

// GetRand(9) above 4 picks the second stage background.
constexpr int background_pick_range = 9;
// A random draw above this value chooses background02, otherwise background01.
constexpr int background_pick_first_max = 4;

// One sound effect and the Assets field that holds its handle.
struct EffectSound {
    int core::Assets::*handle;
    const char16_t* path;
};
// Each sound is registered in this order and its handle stored in the named Assets field.
constexpr EffectSound effect_sounds[] = {
    {&core::Assets::gun_wav, u"system/gun.wav"},
    {&core::Assets::gun2_wav, u"system/gun2.wav"},
    {&core::Assets::gun3_wav, u"system/gun3.wav"},
    {&core::Assets::hit1_wav, u"system/hit1.wav"},
    {&core::Assets::key1_wav, u"system/key1.wav"},
    {&core::Assets::key2_wav, u"system/key2.wav"},
    {&core::Assets::key3_wav, u"system/key3.wav"},
    {&core::Assets::kounyuu_wav, u"system/kounyuu.wav"},
    {&core::Assets::relstp_wav, u"system/relstp.wav"},
    {&core::Assets::leverstart_wav, u"system/leverstart.wav"},
    {&core::Assets::talkusagi_wav, u"system/talkusagi.wav"},
    {&core::Assets::kougeki_wav, u"system/kougeki.wav"},
    {&core::Assets::cca_wav, u"system/cca.wav"},
    {&core::Assets::onara_wav, u"system/onara.wav"},
    {&core::Assets::cosget_wav, u"system/cosget.wav"},
    {&core::Assets::riichi_wav, u"system/riichi.wav"},
    {&core::Assets::coinins_wav, u"system/coinins.wav"},
    {&core::Assets::sing_wav, u"system/sing.wav"},
    {&core::Assets::refuse_wav, u"system/refuse.wav"},
};

}  // namespace

// Order of loading: costume strips, the pet, shadows, tips, a background, the single stage
// pictures, then the fixed-width rows.
void load_pictures() {
    core::Assets& a = core::assets;
    for (int kind = 0; kind < pet_kind; ++kind) {
        const CostumeStrip& c = costume_strips[kind];
        // The count load_strip returns for each strip is kept as that kind's part count.
        a.part_count[kind] = load_strip(a.*c.handles, c.path, c.cell_w, c.cell_h);
    }
    const int p = load_strip(a.pet_body, u"system/pet_body.png", 60, 50);
    a.part_count[pet_kind] = p;
    // The leg and tail strips are cut into exactly as many frames as the body strip gave, and they
    // are skipped when it gave none.
    if (p > 0) {
        // For example, a body strip of 4 frames gives 4 leg frames of 8 by 10 and 4 tail frames of
        // 30 by 20.
        LoadDivGraph(u"system/pet_leg.png", p, p, 1, 8, 10, a.pet_leg.data());
        LoadDivGraph(u"system/pet_tail.png", p, p, 1, 30, 20, a.pet_tail.data());
    }
    // The face is three frames stacked in one column (1 across, 3 down), loaded whatever the pet
    // body count.
    LoadDivGraph(u"system/pet_face.png", 3, 1, 3, 40, 20, a.pet_face.data());
    load_singles(shadow_pictures, std::size(shadow_pictures));
    load_tips();

    // The background is picked at random on each start-up.
    a.background = LoadGraph(GetRand(background_pick_range) > background_pick_first_max
                                 ? u"system/background02.png"
                                 : u"system/background01.png");
    load_singles(stage_pictures, std::size(stage_pictures));

    // Each row's frame count comes from its handle array's size, so a strip with more frames needs
    // a larger array in Assets.
    load_row(a.repeat, u"system/repeat.png", 220, 80);
    load_row(a.presentmini, u"system/presentmini.png", 90, 90);
    load_row(a.present, u"system/present.png", 180, 180);
    load_row(a.button01, u"system/button01.png", 75, 70);
    load_row(a.kaigyouwakutuki, u"system/kaigyouwakutuki.png", 50, 48);
    load_row(a.hissatupika, u"system/hissatupika.png", 240, 136);
    load_row(a.hit002x7, u"system/hit002x7.png", 188, 208);
    load_row(a.blackmatflashx3, u"system/blackmatflashx3.png", 240, 136);
    // Every reel of reel01 gets its own handles cut from the same picture.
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
    // Each effect's path goes to register_sound, and the returned value becomes the handle in its
    // Assets field.
    for (const EffectSound& e : effect_sounds) core::assets.*e.handle = register_sound(e.path);
}
