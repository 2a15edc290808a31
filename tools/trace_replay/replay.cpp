/*
 * Replays a trace of drawing calls in an SDL window. Each line holds tab-separated fields: the
 * frame number, a call name, then its arguments. Replayer::start creates the window, the renderer
 * and the 960x540 back canvas, and chooses a font. run reads each line and passes it to call,
 * which keeps pictures, canvases, fonts and cached text under the labels the trace uses; on
 * ScreenFlip it presents through flip. The mode and parameter set by SetDrawBlendMode stay in
 * mode_ and param_, and paint and box apply them to every later draw. Timing starts at the first
 * line inside the from..to frames.
 */
#include "replay.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <unordered_map>
#include <vector>

#include "kit/window_copy.h"

namespace trace_replay {

namespace {

constexpr int logical_w = 960;
constexpr int logical_h = 540;

// CLOCK_PROCESS_CPUTIME_ID gives the process's CPU time and CLOCK_MONOTONIC gives wall time, both
// as seconds in a double.
double seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Splits on tabs and undoes escapes: \t becomes a tab, \n a newline, and any other escaped
// character, such as a backslash, stands for itself. A lone trailing backslash is kept. The result
// always has at least one field, so an empty line gives one empty field, which run skips.
std::vector<std::string> fields_of(const std::string& line) {
    std::vector<std::string> f;
    std::string cur;
    for (size_t k = 0; k < line.size(); ++k) {
        char c = line[k];
        if (c == '\t') {
            f.push_back(std::move(cur));
            cur.clear();
        } else if (c == '\\' && k + 1 < line.size()) {
            char e = line[++k];
            cur += e == 't' ? '\t' : e == 'n' ? '\n' : e;
        } else {
            cur += c;
        }
    }
    f.push_back(std::move(cur));
    return f;
}

// Asks fontconfig for its best match to sans-serif after applying config and default
// substitutions. The path is copied before the match is destroyed, because the string belongs to
// the pattern. It returns empty when nothing matches.
std::string default_font() {
    std::string file;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

// cell is the sub-rectangle drawn from the texture. opaque lets paint turn off blending.
struct Picture {
    SDL_Texture* texture = nullptr;  // shared by the cells of one file
    SDL_Rect cell{};
    bool opaque = false;
};

struct Text {
    SDL_Texture* texture = nullptr;
    int w = 0;
    int h = 0;
};

class Replayer {
public:
    Replayer(const Options& o) : o_(o) {}
    // Textures and fonts are freed before the renderer and window, and those before TTF and video
    // are shut down.
    ~Replayer() {
        for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
        for (SDL_Texture* t : owned_) SDL_DestroyTexture(t);
        for (TTF_Font* f : fonts_)
            if (f) TTF_CloseFont(f);
        kit::release_window_copy();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        TTF_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    std::string start() {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        // Batching queues draws, which is why paint flushes before it changes a texture's scale
        // mode; otherwise queued copies would draw with the new mode.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return SDL_GetError();
        Uint32 flags = o_.full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS : 0;
        window_ = SDL_CreateWindow("trace replay", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o_.window_w,
                                   o_.window_h, flags);
        if (!window_) return SDL_GetError();
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!renderer_) return SDL_GetError();
        // Premultiplied blending: result = src + dst * (1 - src alpha), for both colour and alpha.
        pma_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                          SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                          SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        back_ = make_canvas(logical_w, logical_h);
        if (!back_) return SDL_GetError();
        target_ = back_;
        // With no font file, TTF_OpenFont fails later and a null font is stored; text skips null
        // fonts.
        font_file_ = o_.font_file.empty() ? default_font() : o_.font_file;
        return "";
    }

    // Measuring starts at the first line whose frame lies in from..to, and reading stops at the
    // first line after to. Only ScreenFlip lines seen while measuring count as frames. Events are
    // drained at each flip.
    Result run(std::ifstream& in) {
        Result r;
        std::string line;
        bool measuring = false;
        double cpu0 = 0;
        double wall0 = 0;
        while (std::getline(in, line)) {
            std::vector<std::string> f = fields_of(line);
            if (f.size() < 2) continue;
            const int frame = std::atoi(f[0].c_str());
            if (!measuring && frame >= o_.from_frame && frame <= o_.to_frame) {
                measuring = true;
                cpu0 = seconds(CLOCK_PROCESS_CPUTIME_ID);
                wall0 = seconds(CLOCK_MONOTONIC);
            }
            if (frame > o_.to_frame) break;
            if (f[1] == "ScreenFlip") {
                flip();
                if (measuring) ++r.frames;
                SDL_Event e;
                while (SDL_PollEvent(&e)) {}
            } else {
                call(f);
            }
        }
        if (measuring) {
            r.cpu_s = seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
            r.wall_s = seconds(CLOCK_MONOTONIC) - wall0;
        }
        return r;
    }

private:
    // The canvas is cleared to transparent black and recorded in owned_. The render target is then
    // set back to target_, so the trace's current target is kept.
    SDL_Texture* make_canvas(int w, int h) {
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!t) return nullptr;
        owned_.push_back(t);
        SDL_SetRenderTarget(renderer_, t);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_SetRenderTarget(renderer_, target_);
        return t;
    }

    // A picture file, premultiplied as the game loads it.
    SDL_Texture* load(const std::string& path, bool* opaque) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return nullptr;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        if (!s) return nullptr;
        *opaque = true;
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x) {
                Uint32 p = row[x];
                Uint32 a = p >> 24;
                if (a == 255) continue;
                *opaque = false;
                auto mul = [a](Uint32 c) { return (c * a + 127) / 255; };
                row[x] = (a << 24) | (mul((p >> 16) & 0xFF) << 16) | (mul((p >> 8) & 0xFF) << 8) | mul(p & 0xFF);
            }
        }
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
        if (t) owned_.push_back(t);
        return t;
    }

    // Blend mode 0 means no blending and full alpha, 2 means additive, 17 uses pma_, and any other
    // value means normal blending. In mode 17 the colour is scaled by the parameter as well,
    // because the pixels are premultiplied: tint 255 with parameter 128 gives 128. An opaque
    // picture at parameter 255 draws without blending unless the --plain option is set. The scale
    // mode is set only when it changes, after a flush.
    void paint(SDL_Texture* t, bool opaque, SDL_ScaleMode filter, Uint8 r = 255, Uint8 g = 255, Uint8 b = 255) {
        const int p = std::clamp(param_, 0, 255);
        SDL_BlendMode blend = mode_ == 0 ? SDL_BLENDMODE_NONE : mode_ == 2 ? SDL_BLENDMODE_ADD : mode_ == 17 ? pma_ : SDL_BLENDMODE_BLEND;
        const int colour = mode_ == 17 ? p : 255;
        if (!o_.plain && opaque && p == 255 && (blend == pma_ || blend == SDL_BLENDMODE_BLEND)) blend = SDL_BLENDMODE_NONE;
        if (o_.plain) filter = SDL_ScaleModeLinear;
        SDL_ScaleMode now;
        if (SDL_GetTextureScaleMode(t, &now) == 0 && now != filter) {
            SDL_RenderFlush(renderer_);
            SDL_SetTextureScaleMode(t, filter);
        }
        SDL_SetTextureBlendMode(t, blend);
        SDL_SetTextureColorMod(t, r * colour / 255, g * colour / 255, b * colour / 255);
        SDL_SetTextureAlphaMod(t, mode_ == 0 ? 255 : p);
    }

    // whole means no turn (angle a multiple of 360), a size equal to the cell, and integer
    // coordinates. Only then is nearest sampling used; otherwise linear. When trans is 0, blending
    // is switched off after paint has set it. An unknown label, or a picture whose load failed,
    // draws nothing.
    void copy(const std::string& label, int trans, SDL_FRect dst, double angle, SDL_FPoint pivot, bool turn) {
        auto found = pictures_.find(label);
        if (found == pictures_.end() || !found->second.texture) return;
        const Picture& pic = found->second;
        const bool whole = std::fmod(angle, 360.0) == 0 && dst.w == pic.cell.w && dst.h == pic.cell.h &&
                           dst.x == std::floor(dst.x) && dst.y == std::floor(dst.y);
        paint(pic.texture, pic.opaque, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        if (!trans) SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopyExF(renderer_, pic.texture, &pic.cell, &dst, angle, &pivot,
                          turn ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }

    // A negative scale is drawn at its size with a half turn added (angle in radians), and zero
    // scale draws nothing. The rectangle puts the scaled pivot at (x, y): a 100x50 cell with pivot
    // (50, 25), scale 2, at (480, 270) gives dst (380, 220, 200, 100) and pivot (100, 50).
    void rotated(double x, double y, double cx, double cy, double scale, double angle, const std::string& label,
                 int trans, int turn) {
        if (scale == 0) return;
        if (scale < 0) {
            scale = -scale;
            angle += std::numbers::pi;
        }
        auto found = pictures_.find(label);
        if (found == pictures_.end()) return;
        const SDL_Rect& c = found->second.cell;
        SDL_FRect dst{static_cast<float>(x - cx * scale), static_cast<float>(y - cy * scale),
                      static_cast<float>(c.w * scale), static_cast<float>(c.h * scale)};
        copy(label, trans, dst, angle * 180 / std::numbers::pi, {static_cast<float>(cx * scale), static_cast<float>(cy * scale)},
             turn != 0);
    }

    // Parses "r,g,b"; fields that are missing stay 0, and values are cast to Uint8.
    static SDL_Color colour_of(const std::string& s) {
        int r = 0, g = 0, b = 0;
        std::sscanf(s.c_str(), "%d,%d,%d", &r, &g, &b);
        return {static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b), 255};
    }

    // One texture per string and font, white and premultiplied, tinted when drawn.
    void text(int x, int y, const std::string& s, const std::string& colour, const std::string& font) {
        auto f = font_index_.find(font);
        if (f == font_index_.end() || !fonts_[f->second] || s.empty()) return;
        std::string key = font + '\n' + s;
        auto found = texts_.find(key);
        if (found == texts_.end()) {
            Text t;
            if (SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(fonts_[f->second], s.c_str(), {255, 255, 255, 255}, 0)) {
                SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(rendered);
                if (argb) {
                    auto* px = static_cast<Uint32*>(argb->pixels);
                    for (int k = 0; k < argb->w * argb->h; ++k) px[k] = (px[k] >> 24) * 0x01010101u;
                    t.texture = SDL_CreateTextureFromSurface(renderer_, argb);
                    t.w = argb->w;
                    t.h = argb->h;
                    SDL_FreeSurface(argb);
                }
            }
            found = texts_.emplace(key, t).first;
        }
        const Text& t = found->second;
        if (!t.texture) return;
        SDL_Color c = colour_of(colour);
        const int saved_mode = mode_;
        if (mode_ == 0 || mode_ == 1) mode_ = 17;
        paint(t.texture, false, SDL_ScaleModeNearest, c.r, c.g, c.b);
        mode_ = saved_mode;
        SDL_Rect dst{x, y, t.w, t.h};
        SDL_RenderCopy(renderer_, t.texture, nullptr, &dst);
    }

    // Uses the same mode mapping as paint. A flat colour counts as opaque, so parameter 255 always
    // drops blending unless --plain is set. The width is x2 - x1, and a box that is empty or
    // inverted is skipped.
    void box(int x1, int y1, int x2, int y2, const std::string& colour, bool fill) {
        if (x2 <= x1 || y2 <= y1) return;
        const int p = std::clamp(param_, 0, 255);
        SDL_BlendMode blend = mode_ == 0 ? SDL_BLENDMODE_NONE : mode_ == 2 ? SDL_BLENDMODE_ADD : mode_ == 17 ? pma_ : SDL_BLENDMODE_BLEND;
        const int scale = mode_ == 17 ? p : 255;
        if (!o_.plain && p == 255 && (blend == pma_ || blend == SDL_BLENDMODE_BLEND)) blend = SDL_BLENDMODE_NONE;
        SDL_Color c = colour_of(colour);
        SDL_SetRenderDrawBlendMode(renderer_, blend);
        SDL_SetRenderDrawColor(renderer_, c.r * scale / 255, c.g * scale / 255, c.b * scale / 255, mode_ == 0 ? 255 : p);
        SDL_Rect r{x1, y1, x2 - x1, y2 - y1};
        if (fill)
            SDL_RenderFillRect(renderer_, &r);
        else
            SDL_RenderDrawRect(renderer_, &r);
    }

    // Field 0 is the frame and field 1 the call; arguments start at field 2. A missing field reads
    // as 0 or as an empty string. A label of "-1" skips the load.
    void call(const std::vector<std::string>& f) {
        const std::string& fn = f[1];
        auto i = [&f](size_t k) { return k < f.size() ? std::atoi(f[k].c_str()) : 0; };
        auto d = [&f](size_t k) { return k < f.size() ? std::atof(f[k].c_str()) : 0.0; };
        auto s = [&f](size_t k) -> const std::string& {
            static const std::string none;
            return k < f.size() ? f[k] : none;
        };
        if (fn == "LoadGraph" && s(3) != "-1") {
            Picture p;
            p.texture = load(s(2), &p.opaque);
            if (p.texture) SDL_QueryTexture(p.texture, nullptr, nullptr, &p.cell.w, &p.cell.h);
            pictures_[s(3)] = p;
        } else if (fn == "LoadDivGraph" && s(8) != "-1") {
            bool opaque = false;
            SDL_Texture* t = load(s(2), &opaque);
            const int all = i(3), xs = i(4), w = i(6), h = i(7);
            // Cells are laid out xs per row and keyed path#k: with xs 4, cell 5 sits at (w, h).
            // All cells share one texture.
            for (int k = 0; k < all && xs > 0; ++k)
                pictures_[s(2) + "#" + std::to_string(k)] = Picture{t, {(k % xs) * w, (k / xs) * h, w, h}, opaque};
        } else if (fn == "MakeScreen" && s(5) != "-1") {
            Picture p;
            p.texture = make_canvas(i(2), i(3));
            p.cell = {0, 0, i(2), i(3)};
            pictures_[s(5)] = p;
        } else if (fn == "SetDrawScreen") {
            auto found = pictures_.find(s(2));
            // "back", or any unknown label, sends drawing to the back canvas.
            target_ = s(2) == "back" || found == pictures_.end() ? back_ : found->second.texture;
            SDL_SetRenderTarget(renderer_, target_);
        } else if (fn == "ClearDrawScreen") {
            // The back canvas clears to opaque black; other canvases clear to transparent.
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, target_ == back_ ? 255 : 0);
            SDL_RenderClear(renderer_);
        } else if (fn == "SetDrawBlendMode") {
            mode_ = i(2);
            param_ = i(3);
        } else if (fn == "DrawGraph") {
            auto found = pictures_.find(s(4));
            if (found != pictures_.end())
                copy(s(4), i(5), {static_cast<float>(i(2)), static_cast<float>(i(3)), static_cast<float>(found->second.cell.w),
                                  static_cast<float>(found->second.cell.h)}, 0, {}, false);
        } else if (fn == "DrawExtendGraph") {
            if (i(4) > i(2) && i(5) > i(3))
                copy(s(6), i(7), {static_cast<float>(i(2)), static_cast<float>(i(3)), static_cast<float>(i(4) - i(2)),
                                  static_cast<float>(i(5) - i(3))}, 0, {}, false);
        } else if (fn == "DrawRotaGraph2" || fn == "DrawRotaGraph2F") {
            rotated(d(2), d(3), d(4), d(5), d(6), d(7), s(8), i(9), i(10));
        } else if (fn == "DrawBox") {
            box(i(2), i(3), i(4), i(5), s(6), i(7) != 0);
        } else if (fn == "DrawStringToHandle") {
            text(i(2), i(3), s(4), s(5), s(6));
        } else if (fn == "DrawFormatStringToHandle") {
            // The argument order differs here: colour comes from field 4, font from 5, text from
            // 6.
            text(i(2), i(3), s(6), s(4), s(5));
        } else if (fn == "CreateFontToHandle") {
            // A reused label points to the new font; the old one stays open in fonts_ until the
            // end.
            font_index_[s(7)] = fonts_.size();
            fonts_.push_back(TTF_OpenFont(font_file_.c_str(), std::max(1, i(3))));
        } else if (fn == "DeleteGraph") {
            // Only the label goes; the texture stays in owned_, and cut cells under other labels
            // go on using it.
            pictures_.erase(s(2));
        }
    }

    void flip() {
        // When --plain is off and present_by_copy succeeds, that presents the frame. The target is
        // restored in every case, so the trace's next draws land where it left them.
        if (!o_.plain && kit::present_by_copy(window_, renderer_, back_)) {
            SDL_SetRenderTarget(renderer_, target_);
            return;
        }
        SDL_SetRenderTarget(renderer_, nullptr);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        // Nearest sampling applies only when the output is the same whole multiple of 960x540 in
        // both directions: 1920x1080 gives 2 and 2.
        const bool whole = w % logical_w == 0 && h % logical_h == 0 && w / logical_w == h / logical_h;
        if (o_.plain) {
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
        }
        SDL_SetTextureScaleMode(back_, whole && !o_.plain ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(back_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, back_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        SDL_SetRenderTarget(renderer_, target_);
    }

    Options o_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_BlendMode pma_ = SDL_BLENDMODE_BLEND;
    SDL_Texture* back_ = nullptr;
    SDL_Texture* target_ = nullptr;
    int mode_ = 0;
    int param_ = 255;
    std::string font_file_;
    std::vector<SDL_Texture*> owned_;
    std::unordered_map<std::string, Picture> pictures_;
    std::map<std::string, size_t> font_index_;
    std::vector<TTF_Font*> fonts_;
    std::unordered_map<std::string, Text> texts_;
};

}  // namespace

// Failures come back as text in r.error. The Replayer releases its textures, fonts, renderer and
// window when it goes out of scope.
Result replay(const std::string& trace_path, const Options& options) {
    Result r;
    std::ifstream in(trace_path);
    if (!in) {
        r.error = "cannot read " + trace_path;
        return r;
    }
    Replayer replayer(options);
    r.error = replayer.start();
    if (!r.error.empty()) return r;
    return replayer.run(in);
}

}  // namespace trace_replay
