/*
 * Draws sprites that are font glyphs, keeping each rasterised glyph as a texture. drawPictureGlyph
 * works out the side in pixels, glyphTexture rounds it up to a size step and looks in a map shared
 * by all renderers, and on a miss the font renders the glyph, shrink reduces it and the result is
 * uploaded. The font is opened on first need and its state is shared with PictureFont's queries. A
 * failed font or glyph is remembered too, so it is not tried again on every frame.
 */
#include "engine/platform/sdl/SdlPictures.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Backend.h"
#include "engine/platform/sdl/SdlDraw.h"
#include "engine/render/PictureFont.h"

namespace Keldo::Engine {

namespace {
constexpr const char* kPictureFontPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// The font is a bitmap font with one strike: opened at that size its glyphs are 136 px.
constexpr int kStrikeSize = 109;
// Sizes a glyph is kept at: drawn from the next one up, so shrinking stays smooth.
constexpr std::array<int, 6> kSteps{24, 40, 64, 96, 136, 0};

struct FontState {
    bool tried = false;
    TTF_Font* font = nullptr;
};
FontState& fontState() {
    static FontState s;
    return s;
}

TTF_Font* pictureFont() {
    FontState& s = fontState();
    if (s.tried) return s.font;
    s.tried = true;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::once("picture-font", str("pictures are drawn as placeholders: ", TTF_GetError()));
        return nullptr;
    }
    s.font = TTF_OpenFont(kPictureFontPath, kStrikeSize);
    if (!s.font)
        Log::once("picture-font", str("the picture font ", kPictureFontPath, " could not be opened (", TTF_GetError(),
                                      "); sprites are drawn as placeholders"));
    return s.font;
}

// The renderer is part of the key because an SDL texture can only be used with the renderer that
// created it.
struct GlyphKey {
    SDL_Renderer* renderer;
    std::string glyph;
    int size;
    bool operator<(const GlyphKey& o) const { return std::tie(renderer, size, glyph) < std::tie(o.renderer, o.size, o.glyph); }
};
struct GlyphTexture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
};
std::map<GlyphKey, GlyphTexture>& glyphTextures() {
    static std::map<GlyphKey, GlyphTexture> c;
    return c;
}

// Box-filtered shrink of an ARGB8888 surface to `w` x `h`, with premultiplied alpha so that
// transparent pixels do not darken the edges.
SDL_Surface* shrink(SDL_Surface* src, int w, int h) {
    // `src` must already be ARGB8888, as its pixels are read as 32-bit words; the caller frees the
    // result.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_LockSurface(src);
    SDL_LockSurface(out);
    const auto* sp = static_cast<const uint8_t*>(src->pixels);
    auto* dp = static_cast<uint8_t*>(out->pixels);
    for (int y = 0; y < h; ++y) {
        // Each output row averages source rows y0 up to but not including y1: from 136 to 40 rows,
        // row 0 takes 0 to 2 and row 2 takes 6 to 9. The max keeps at least one row in the box.
        const int y0 = y * src->h / h, y1 = std::max(y0 + 1, (y + 1) * src->h / h);
        for (int x = 0; x < w; ++x) {
            const int x0 = x * src->w / w, x1 = std::max(x0 + 1, (x + 1) * src->w / w);
            double a = 0, r = 0, g = 0, b = 0;
            for (int yy = y0; yy < y1; ++yy)
                for (int xx = x0; xx < x1; ++xx) {
                    const uint32_t px = *reinterpret_cast<const uint32_t*>(sp + yy * src->pitch + xx * 4);
                    const double pa = double(px >> 24) / 255.0;
                    a += pa;
                    r += pa * double((px >> 16) & 0xff);
                    g += pa * double((px >> 8) & 0xff);
                    b += pa * double(px & 0xff);
                }
            // Alpha is averaged over the whole box, but colour is divided by the summed alpha: one
            // opaque red pixel beside one clear pixel gives alpha 128 and red still 255.
            const double n = double((y1 - y0) * (x1 - x0));
            uint32_t px = 0;
            if (a > 0) {
                const auto c = [&](double v) { return uint32_t(std::clamp(std::lround(v / a), 0L, 255L)); };
                px = uint32_t(std::clamp(std::lround(a / n * 255.0), 0L, 255L)) << 24 | c(r) << 16 | c(g) << 8 | c(b);
            }
            *reinterpret_cast<uint32_t*>(dp + y * out->pitch + x * 4) = px;
        }
    }
    SDL_UnlockSurface(out);
    SDL_UnlockSurface(src);
    return out;
}

const GlyphTexture* glyphTexture(SDL_Renderer* r, const std::string& glyph, int wantedPx) {
    // Start from 136, the largest step, for requests above all steps; the trailing 0 never matches
    // since the wanted size is at least 1. A wish for 30 gives 40, and one for 200 stays at 136.
    int size = kSteps[kSteps.size() - 2];
    for (int s : kSteps)
        if (s >= wantedPx) {
            size = s;
            break;
        }
    GlyphKey key{r, glyph, size};
    auto& cache = glyphTextures();
    if (auto it = cache.find(key); it != cache.end()) return it->second.texture ? &it->second : nullptr;
    GlyphTexture out;
    if (TTF_Font* f = pictureFont()) {
        if (SDL_Surface* raw = TTF_RenderUTF8_Blended(f, glyph.c_str(), SDL_Color{255, 255, 255, 255})) {
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
            if (argb) {
                // The longer side is brought to the step: a 136 x 128 glyph at step 40 becomes 40
                // x 38. Glyphs already small enough are used unscaled, as is the full one when
                // shrink fails.
                const float k = float(size) / float(std::max(argb->w, argb->h));
                SDL_Surface* sized = k < 1.f ? shrink(argb, std::max(1, int(std::lround(float(argb->w) * k))), std::max(1, int(std::lround(float(argb->h) * k))))
                                             : nullptr;
                SDL_Surface* use = sized ? sized : argb;
                out.texture = SDL_CreateTextureFromSurface(r, use);
                out.w = use->w;
                out.h = use->h;
                if (out.texture) {
                    SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
                }
                if (sized) SDL_FreeSurface(sized);
                SDL_FreeSurface(argb);
            }
        }
        if (!out.texture) Log::once("picture-glyph:" + glyph, str("the picture '", glyph, "' could not be drawn: ", TTF_GetError()));
    }
    // References into a std::map survive later insertions, so the returned pointer holds until the
    // entry is erased.
    auto& stored = cache[std::move(key)] = out;
    return stored.texture ? &stored : nullptr;
}

Uint8 byte(float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }
} // namespace

bool drawPictureGlyph(SDL_Renderer* r, const SDL_FRect& dst, const DrawCommand& c, const SpritePicture& picture) {
    // Nothing to draw counts as success, so false is kept for a glyph that could not be had.
    if (picture.glyph.empty()) return true;
    const float side = std::min(dst.w, dst.h) * picture.scale;
    if (side < 1.f) return true;
    const GlyphTexture* t = glyphTexture(r, picture.glyph, int(std::ceil(side)));
    if (!t) return false;
    // The glyph keeps its own proportions inside the square it is given.
    const float k = side / float(std::max(t->w, t->h));
    const float w = float(t->w) * k, h = float(t->h) * k;
    SDL_FRect at{dst.x + (dst.w - w) / 2.f, dst.y + (dst.h - h) / 2.f, w, h};
    // A picture keeps its own colours: a tint only darkens it (a pressed or locked button) and fades it.
    const float luma = 0.299f * c.color.r + 0.587f * c.color.g + 0.114f * c.color.b;
    // Both mods are set before every copy since the texture is shared by sprites with different
    // tints: pure red gives luma 0.299, a grey of 76.
    SDL_SetTextureColorMod(t->texture, byte(luma), byte(luma), byte(luma));
    SDL_SetTextureAlphaMod(t->texture, byte(c.color.a));
    copyTexture(r, t->texture, at, c.rotation, c.flipX, c.flipY);
    return true;
}

void releasePictureGlyphs(SDL_Renderer* only) {
    auto& cache = glyphTextures();
    releaseCachedTextures(
        cache, only, [](const auto& key) { return key.renderer; },
        [](const auto& value) { return value.texture; });
    if (!only) {
        FontState& s = fontState();
        if (s.font) TTF_CloseFont(s.font);
        // The reset clears `tried` as well, so the next use opens the font afresh.
        s = {};
    }
}

const char* PictureFont::path() { return kPictureFontPath; }

bool PictureFont::available() { return pictureFont() != nullptr; }

bool PictureFont::hasGlyph(const std::string& utf8) {
    TTF_Font* f = pictureFont();
    if (!f) return false;
    const std::vector<char32_t> points = pictureCodePoints(utf8);
    if (points.empty()) return false;
    // One code point the font lacks is enough to refuse the whole string.
    for (char32_t cp : points)
        if (!TTF_GlyphIsProvided32(f, Uint32(cp))) return false;
    return true;
}

} // namespace Keldo::Engine
