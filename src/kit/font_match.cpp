// Face names to face files through fontconfig. The game names Windows faces
// ("ＭＳ 明朝", "Georgia Bold"); the program's own aliases map them onto the
// faces a Debian machine has.
#include <fontconfig/fontconfig.h>

#include <string>

#include "kit/text_internal.h"

namespace kit::text {

namespace {

FcConfig* config = nullptr;

// The face an empty name, or the name of a face that is not installed,
// stands for: a proportional face for Latin, kana and kanji whose quotes
// stay straight. Without it, the best face for Japanese text.
constexpr const char* default_face = "IPAPGothic";
constexpr const char* default_language = "ja";

struct Alias {
    const char* name;
    const char* family;
    bool bold;
};
constexpr Alias aliases[] = {
    {"ＭＳ 明朝", "IPAMincho", false},
    {"MS Mincho", "IPAMincho", false},
    {"ＭＳ Ｐ明朝", "IPAPMincho", false},
    {"MS PMincho", "IPAPMincho", false},
    {"游明朝", "IPAMincho", false},
    {"Yu Mincho", "IPAMincho", false},
    {"ＭＳ ゴシック", "IPAGothic", false},
    {"MS Gothic", "IPAGothic", false},
    {"ＭＳ Ｐゴシック", "IPAPGothic", false},
    {"MS PGothic", "IPAPGothic", false},
    {"MS UI Gothic", "IPAPGothic", false},
    {"メイリオ", "IPAPGothic", false},
    {"Meiryo", "IPAPGothic", false},
    {"游ゴシック", "IPAGothic", false},
    {"Yu Gothic", "IPAGothic", false},
    {"Georgia", "DejaVu Serif", false},
    {"Georgia Bold", "DejaVu Serif", true},
};

// One <match> per alias: the name is replaced by the family (and a bold
// weight when the name carries it), before fontconfig's own rules pick a file.
// Only the name asked for is replaced: fontconfig's generic lists name
// Windows faces too, and a strong family among them would win every match.
std::string aliases_xml() {
    std::string xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n";
    for (const Alias& a : aliases) {
        xml += "<match target=\"pattern\"><test qual=\"first\" name=\"family\"><string>";
        xml += a.name;
        xml += "</string></test><edit name=\"family\" mode=\"assign\" binding=\"strong\"><string>";
        xml += a.family;
        xml += "</string></edit>";
        if (a.bold)
            xml += "<edit name=\"weight\" mode=\"assign\" binding=\"strong\"><const>bold</const></edit>";
        xml += "</match>\n";
    }
    xml += "</fontconfig>\n";
    return xml;
}

const char* charset_language(int charset) {
    switch (charset) {
    case DX_CHARSET_SHFTJIS: return "ja";
    case DX_CHARSET_HANGEUL: return "ko";
    case DX_CHARSET_BIG5: return "zh-tw";
    case DX_CHARSET_GB2312: return "zh-cn";
    default: return nullptr;
    }
}

// The kit's thickness 0..9 is a tenth of the OpenType weight; below 0 is the
// kit's default of 6.
constexpr int default_thickness = 6;
constexpr int bold_thickness = 6;

bool looks_serif(const std::string& family) {
    return family.find("Serif") != std::string::npos || family.find("Mincho") != std::string::npos ||
           family.find("明朝") != std::string::npos;
}

}  // namespace

bool font_match_init() {
    if (config) return true;
    config = FcInitLoadConfigAndFonts();
    if (!config) return false;
    std::string xml = aliases_xml();
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcTrue);
    return true;
}

void font_match_end() {
    if (config) FcConfigDestroy(config);
    config = nullptr;
}

namespace {

// Whether the matched face is the one asked for: one of its names is a
// family the request binds strongly, which is the name itself (or what the
// aliases made of it) and its metric-compatible stand-ins, never the
// generic faces fontconfig would fall back on.
bool is_named_face(FcPattern* request, FcPattern* match) {
    FcValue wanted;
    FcValueBinding binding;
    for (int i = 0; FcPatternGetWithBinding(request, FC_FAMILY, i, &wanted, &binding) == FcResultMatch; ++i) {
        if (binding != FcValueBindingStrong || wanted.type != FcTypeString) continue;
        FcChar8* name = nullptr;
        for (int k = 0; FcPatternGetString(match, FC_FAMILY, k, &name) == FcResultMatch; ++k)
            if (FcStrCmpIgnoreCase(wanted.u.s, name) == 0) return true;
    }
    return false;
}

// fontconfig's best face for the family, weight and language; null when it
// has none or, with `named_only`, when the best is not the named face.
FcPattern* match_face(const char* family, int opentype_weight, const char* language, bool named_only) {
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return nullptr;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(opentype_weight));
    if (language) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    if (match && named_only && !is_named_face(pattern, match)) {
        FcPatternDestroy(match);
        match = nullptr;
    }
    FcPatternDestroy(pattern);
    return match;
}

// The matched face's file, index and weight; false without a file.
bool read_file(FcPattern* match, FaceChoice* out, int* weight) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch || !file) return false;
    out->path = reinterpret_cast<const char*>(file);
    int index = 0;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    out->index = index;
    FcPatternGetInteger(match, FC_WEIGHT, 0, weight);
    return true;
}

}  // namespace

bool find_face(const std::string& face_utf8, int thickness, int charset, FaceChoice* out) {
    if (!config && !font_match_init()) return false;
    if (thickness < 0) thickness = default_thickness;
    int opentype_weight = thickness < 1 ? 100 : thickness > 9 ? 900 : thickness * 100;
    const char* language = charset_language(charset);
    FcPattern* match = nullptr;
    if (!face_utf8.empty()) match = match_face(face_utf8.c_str(), opentype_weight, language, true);
    if (!match)
        match = match_face(default_face, opentype_weight, language ? language : default_language, false);
    if (!match) return false;

    int weight = FC_WEIGHT_REGULAR;
    bool ok = read_file(match, out, &weight);
    if (ok) {
        FcBool embolden = FcFalse;
        FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden);
        // Faces without a bold cut (the IPA faces) are thickened by SDL_ttf.
        out->bold = embolden || (thickness >= bold_thickness && weight < FC_WEIGHT_DEMIBOLD);
        out->heavy = out->bold || weight >= FC_WEIGHT_DEMIBOLD;
        FcChar8* matched_family = nullptr;
        out->serif = FcPatternGetString(match, FC_FAMILY, 0, &matched_family) == FcResultMatch &&
                     looks_serif(reinterpret_cast<const char*>(matched_family));
    }
    FcPatternDestroy(match);
    return ok;
}

bool find_face_with(char32_t c, bool serif, bool heavy, FaceChoice* out) {
    if (!config && !font_match_init()) return false;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    if (!pattern || !wanted) {
        if (pattern) FcPatternDestroy(pattern);
        if (wanted) FcCharSetDestroy(wanted);
        return false;
    }
    FcCharSetAddChar(wanted, c);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(serif ? "serif" : "sans-serif"));
    FcPatternAddInteger(pattern, FC_WEIGHT, heavy ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    FcCharSetDestroy(wanted);
    if (!match) return false;
    // fontconfig answers with its best face even when none has the character.
    FcCharSet* has = nullptr;
    int weight = FC_WEIGHT_REGULAR;
    bool ok = FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch && FcCharSetHasChar(has, c) &&
              read_file(match, out, &weight);
    if (ok) {
        out->bold = heavy && weight < FC_WEIGHT_DEMIBOLD;
        out->heavy = heavy;
        out->serif = serif;
    }
    FcPatternDestroy(match);
    return ok;
}

}  // namespace kit::text
