/*
 * Draws frames of draw commands through an SDL renderer, on screen or into a surface that can be
 * saved as PNG. A mapper turns design coordinates, y up, into viewport pixels; a pass from the
 * last command to the first finds what later opaque fills hide; then the remaining commands are
 * drawn in order. Texts, shapes and run-time pictures are kept as textures in process-wide caches
 * keyed by renderer. Those entries must be released before their renderer is destroyed, and
 * closing the fonts also resets the other caches, which fill again on demand.
 */
#include "engine/platform/sdl/SdlDraw.h"
#include "engine/platform/sdl/SdlImage.h"
#include "engine/platform/sdl/SdlPictures.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/Log.h"
#include "engine/platform/Backend.h"
#include "engine/render/ImageFile.h"
#include "engine/render/PictureFont.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/SpriteImages.h"
#include "engine/render/SpriteTable.h"

namespace Keldo::Engine {
namespace {
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr size_t kMaxCachedTexts = 1024;
// Labels name the picture; they must not dominate a big panel or clutter a small dot.
constexpr float kMaxLabelSize = 64;
constexpr float kMinLabelledSize = 56;

// Fonts by pixel size. A null entry records a size that could not be opened.
std::map<int, TTF_Font*>& fonts() {
    static std::map<int, TTF_Font*> f;
    return f;
}

TTF_Font* font(int size) {
    // The library is started on first use, and again after closeFonts has shut it down.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::once("ttf-init", str("text is not drawn: ", TTF_GetError()));
        return nullptr;
    }
    auto& f = fonts();
    auto it = f.find(size);
    if (it != f.end()) return it->second;
    TTF_Font* opened = TTF_OpenFont(kFontPath, size);
    if (!opened) Log::once("ttf-open", str("font ", kFontPath, " could not be opened: ", TTF_GetError()));
    // A failure is stored too, so a missing font file is not looked for again with every text
    // until closeFonts clears the map.
    f[size] = opened;
    return opened;
}

// Rendered text in white, tinted per draw with colour and alpha mods.
struct TextKey {
    SDL_Renderer* renderer;
    int px, wrapWidth, align;
    std::string text;
    // Whatever changes the rendered pixels has to be compared here, in the same order on both
    // sides, or two different texts would share a texture. Colour is left out because it is
    // applied when the texture is drawn.
    bool operator<(const TextKey& o) const {
        return std::tie(renderer, px, wrapWidth, align, text) < std::tie(o.renderer, o.px, o.wrapWidth, o.align, o.text);
    }
};
struct TextTexture {
    // Stays null when the text could not be rendered; the entry then marks the failure.
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
};

std::map<TextKey, TextTexture>& textCache() {
    static std::map<TextKey, TextTexture> c;
    return c;
}

std::unordered_map<std::string, PlaceholderPicture>& pictureCache() {
    static std::unordered_map<std::string, PlaceholderPicture> c;
    return c;
}

const PlaceholderPicture& pictureOf(const std::string& name) {
    auto& cache = pictureCache();
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(name, PlaceholderArt::picture(name)).first;
    // References into an unordered_map survive later insertions, so this one holds until
    // closeFonts clears the cache.
    return it->second;
}

void releaseTexts(SDL_Renderer* only) {
    auto& cache = textCache();
    releaseCachedTextures(
        cache, only, [](const auto& key) { return key.renderer; },
        [](const auto& value) { return value.texture; });
}

// Returns a pointer into the cache, or null when there is nothing to draw. A later call may empty
// a full cache, so use the pointer before asking for another text. A wrap width of 0 breaks lines
// at newlines alone.
const TextTexture* textTexture(SDL_Renderer* r, const std::string& text, int px, int wrapWidth, int align) {
    TextKey key{r, px, wrapWidth, align, text};
    auto& cache = textCache();
    auto it = cache.find(key);
    // A text that failed once is in the cache without a texture and is not rendered again.
    if (it != cache.end()) return it->second.texture ? &it->second : nullptr;
    if (cache.size() >= kMaxCachedTexts) releaseTexts(r); // changing texts (counters, timers) must not grow it forever
    TTF_Font* f = font(px);
    // With no font nothing is stored under the text's key; the font map remembers that failure.
    if (!f) return nullptr;
    // The alignment is a state of the font, which all texts of this size share, so it is set
    // before each rendering.
    TTF_SetFontWrappedAlign(f, align == 0 ? TTF_WRAPPED_ALIGN_LEFT : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER);
    TextTexture out;
    // White multiplied by a colour mod gives exactly that colour, so one texture serves the text
    // in any colour.
    if (SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, Uint32(wrapWidth))) {
        out.texture = SDL_CreateTextureFromSurface(r, s);
        out.w = s->w;
        out.h = s->h;
        SDL_FreeSurface(s);
        if (out.texture) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    }
    auto& stored = cache[std::move(key)] = out;
    return stored.texture ? &stored : nullptr;
}

// Textures of run-time pictures, per renderer and sprite name, rebuilt when the picture changes.
struct PictureTexture {
    SDL_Texture* texture = nullptr;
    uint64_t revision = 0;
};

std::map<std::pair<SDL_Renderer*, std::string>, PictureTexture>& pictureTextures() {
    static std::map<std::pair<SDL_Renderer*, std::string>, PictureTexture> c;
    return c;
}

void releasePictures(SDL_Renderer* only) {
    auto& cache = pictureTextures();
    releaseCachedTextures(
        cache, only, [](const auto& key) { return key.first; },
        [](const auto& value) { return value.texture; });
}

SDL_Texture* pictureTexture(SDL_Renderer* r, const std::string& name, const ImageFile& picture) {
    const uint64_t revision = SpriteImages::revision(name);
    // A name seen for the first time gets an empty entry here, which the test below sends on to be
    // built.
    PictureTexture& entry = pictureTextures()[{r, name}];
    if (entry.texture && entry.revision == revision) return entry.texture;
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    // Cleared before the steps that can fail, so the entry never keeps a pointer to the destroyed
    // texture.
    entry = {};
    // The surface borrows the picture's pixels without copying them; they must stay in place until
    // the texture has been created from it. The cast is needed by SDL's signature: the pixels are
    // just read.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.rgba.data()), picture.width, picture.height,
                                                        32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    entry.texture = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    // The revision is stored even if no texture was made, but the next draw tries again because
    // the texture is null.
    entry.revision = revision;
    return entry.texture;
}

struct Mapper {
    SDL_Rect vp;
    float sx, sy;
    explicit Mapper(SDL_Rect v) : vp(v), sx(float(v.w) / kDesignWidth), sy(float(v.h) / kDesignHeight) {}
    SDL_FRect rect(const Rect& r) const {
        // SDL's rect starts at its top edge, which in the design is yMax. At scale 1, a rect whose
        // yMax lies 60 below the design's top starts 60 pixels under the viewport's top.
        return {float(vp.x) + r.x * sx, float(vp.y) + (kDesignHeight - r.yMax()) * sy, r.width * sx, r.height * sy};
    }
    SDL_FPoint point(Vec2 p) const { return {float(vp.x) + p.x * sx, float(vp.y) + (kDesignHeight - p.y) * sy}; }
};

// Rounds to the nearest byte: 0.5 gives 127.5 and so 128. Values outside 0 to 1 are clamped first,
// as the cast would wrap them.
Uint8 byte(float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }
SDL_Color sdlColor(Color c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }

void setColor(SDL_Renderer* r, Color c) {
    // Blending an opaque colour gives the colour itself, at many times the cost in software.
    const Uint8 a = byte(c.a);
    // The rounded byte decides, so an alpha of 0.999 already counts as opaque.
    SDL_SetRenderDrawBlendMode(r, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, byte(c.r), byte(c.g), byte(c.b), a);
}

// Triangles of one colour, gathered and sent in one call.
struct Mesh {
    explicit Mesh(SDL_Color c) : color(c) {}
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Color color;
    void fan(const std::vector<SDL_FPoint>& pts) {
        if (pts.size() < 3) return;
        int base = int(vertices.size());
        for (const SDL_FPoint& p : pts) vertices.push_back({p, color, {0, 0}});
        // Every triangle shares the first point, which fills the polygon correctly if it is
        // convex. Five points added at base 10 give (10, 11, 12), (10, 12, 13) and (10, 13, 14).
        for (int i = 1; i + 1 < int(pts.size()); ++i) indices.insert(indices.end(), {base, base + i, base + i + 1});
    }
    void draw(SDL_Renderer* r) {
        if (!indices.empty() && color.a > 0)
            SDL_RenderGeometry(r, nullptr, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
    }
};

// Keeps the part of a convex polygon where dot(n, p) <= d.
std::vector<Vec2> clipHalfPlane(const std::vector<Vec2>& poly, Vec2 n, float d) {
    // May come out empty, when the polygon lies wholly on the other side; callers drop what has
    // fewer than three points.
    std::vector<Vec2> out;
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        float da = Vec2::dot(n, a) - d, db = Vec2::dot(n, b) - d;
        if (da <= 0) out.push_back(a);
        // The crossing lies at the share da / (da - db) of the edge: distances of -1 and 3 give
        // 0.25. The strict signs leave out a corner exactly on the line, which the test above has
        // already added once.
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) out.push_back(a + (b - a) * (da / (da - db)));
    }
    return out;
}

// Cuts polygons down to the filled share of the command's rect. This happens in design space
// before flipping and turning, so the direction of the fill turns with the sprite. A full fill
// returns the parts as they are, an empty one returns none.
std::vector<std::vector<Vec2>> applyFill(const std::vector<std::vector<Vec2>>& parts, const DrawCommand& c) {
    float fill = std::clamp(c.fill, 0.f, 1.f);
    if (fill >= 1) return parts;
    std::vector<std::vector<Vec2>> out;
    if (fill <= 0) return out;
    const Rect& r = c.rect;
    for (const auto& part : parts) {
        switch (c.fillMethod) {
        // With x = 10, width 200 and a fill of 0.25, the part up to x = 60 is kept.
        case DrawCommand::FillMethod::Horizontal: out.push_back(clipHalfPlane(part, {1, 0}, r.x + fill * r.width)); break;
        // The design's y runs upwards, so a vertical fill grows from the bottom.
        case DrawCommand::FillMethod::Vertical: out.push_back(clipHalfPlane(part, {0, 1}, r.y + fill * r.height)); break;
        case DrawCommand::FillMethod::Radial: {
            // A clockwise sweep from the top, in pieces of at most 90 degrees so each piece is convex.
            Vec2 centre = r.center();
            float sweep = 360.f * fill;
            // A fill of 0.4 sweeps 144 degrees, in two pieces: 0 to 90 and 90 to 144.
            for (float a0 = 0; a0 < sweep; a0 += 90.f) {
                float a1 = std::min(sweep, a0 + 90.f);
                // Sine and cosine are swapped against the usual order to start at the top and go
                // clockwise: 0 degrees points to (0, 1), 90 to (1, 0).
                Vec2 d0{std::sin(a0 * Mathf::Deg2Rad), std::cos(a0 * Mathf::Deg2Rad)};
                Vec2 d1{std::sin(a1 * Mathf::Deg2Rad), std::cos(a1 * Mathf::Deg2Rad)};
                // The normals point out of the piece on both sides. For 0 to 90 degrees they are
                // (-1, 0) and (0, -1), which keeps what is right of and above the centre.
                Vec2 n0{-d0.y, d0.x}, n1{d1.y, -d1.x};
                auto piece = clipHalfPlane(part, n0, Vec2::dot(n0, centre));
                out.push_back(clipHalfPlane(piece, n1, Vec2::dot(n1, centre)));
            }
            break;
        }
        }
    }
    return out;
}

struct SpriteTransform {
    const Mapper& m;
    Vec2 centre;
    bool flipX, flipY;
    float cosA, sinA;
    SDL_FPoint operator()(Vec2 p) const {
        // Flipping comes before turning, both about the centre, and the mapping to pixels comes
        // last; changing that order would turn a flipped sprite the wrong way.
        Vec2 q = p - centre;
        if (flipX) q.x = -q.x;
        if (flipY) q.y = -q.y;
        // Both new values are computed from the old q before it is assigned. A positive angle
        // turns counter-clockwise as seen on screen.
        q = {q.x * cosA - q.y * sinA, q.x * sinA + q.y * cosA};
        return m.point(centre + q);
    }
};

void drawLabel(SDL_Renderer* r, const Mapper& m, const std::string& label, Vec2 centre, Rect area, Color color,
               float rotation) {
    if (label.empty() || color.a <= 0 || std::min(area.width, area.height) < kMinLabelledSize) return;
    float chars = float(label.size());
    // An area of 200 by 100 with a label of 10 bytes allows 42 by height and 180 / 6.4 = 28.1 by
    // width, so 28.1 is used. The length counts bytes, which makes labels with multi-byte
    // characters smaller.
    float designPx = std::min({area.height * 0.42f, area.width * 0.9f / (0.64f * chars), kMaxLabelSize});
    int px = int(std::lround(designPx * m.sy));
    if (px < 8) return; // unreadable: a tiny sprite shows its shape only
    const TextTexture* t = textTexture(r, label, px, 0, 1);
    if (!t) return;
    SDL_SetTextureColorMod(t->texture, byte(color.r), byte(color.g), byte(color.b));
    SDL_SetTextureAlphaMod(t->texture, byte(color.a));
    SDL_FPoint c = m.point(centre);
    // The size above is guessed from the letter count: wide letters are squeezed back inside.
    const float room = area.width * 0.9f * m.sx;
    // Labels are squeezed but never enlarged. The height shrinks by the same factor, so the
    // letters keep their proportions.
    const float k = t->w > 0 && float(t->w) > room ? room / float(t->w) : 1.f;
    const float w = float(t->w) * k, h = float(t->h) * k;
    SDL_FRect dst{c.x - w / 2.f, c.y - h / 2.f, w, h};
    copyTexture(r, t->texture, dst, rotation, false, false);
}

// A run-time picture stretched over the rect, tinted by the colour; false when the name has none.
bool drawPicture(SDL_Renderer* r, const Mapper& m, const DrawCommand& c) {
    const ImageFile* picture = SpriteImages::find(c.text);
    // False sends drawSprite on to the picture table and then to the placeholder.
    if (!picture || picture->width <= 0 || picture->height <= 0) return false;
    SDL_Texture* texture = pictureTexture(r, c.text, *picture);
    if (!texture) return false;
    // The texture is shared by all draws of this name, so its tint is set anew each time;
    // otherwise the last one would stick.
    SDL_SetTextureColorMod(texture, byte(c.color.r), byte(c.color.g), byte(c.color.b));
    SDL_SetTextureAlphaMod(texture, byte(c.color.a));
    SDL_FRect dst = m.rect(c.rect);
    copyTexture(r, texture, dst, c.rotation, c.flipX, c.flipY);
    return true;
}


// The software renderer's rotated copy goes through a scratch surface each time; a plain copy
// blits straight from the texture.
} // namespace
void copyTexture(SDL_Renderer* r, SDL_Texture* t, const SDL_FRect& dst, float rotation, bool flipX, bool flipY) {
    if (rotation == 0 && !flipX && !flipY) {
        SDL_RenderCopyF(r, t, nullptr, &dst);
        return;
    }
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise while the commands' rotation runs counter-clockwise, hence the minus.
    // The null centre makes it turn about the middle of the target rect.
    SDL_RenderCopyExF(r, t, nullptr, &dst, -rotation, nullptr, SDL_RendererFlip(flip));
}
namespace {

// A blended fill drawn straight into a surface the frame owns: SDL's own blends pixel by pixel
// through its generic macros, several times slower at the size of a screen's dimming.
void blendFill(SDL_Surface* s, SDL_Rect area, SDL_Color c) {
    // Everything below writes to memory without a check, so the area has to lie inside the surface
    // first.
    if (!SDL_IntersectRect(&area, &s->clip_rect, &area)) return;
    // SDL's own rounding (the kept part v * (255 - a) / 255, then the colour's part added), so a
    // picture does not change with the path it took; v * k / 255 is (t + 1 + (t >> 8)) >> 8 with
    // t = v * k, exact for bytes.
    const uint16_t ia = uint16_t(255 - c.a);
    // ARGB8888 in memory, little-endian: blue, green, red, alpha.
    const uint8_t add[4] = {uint8_t(c.b * c.a / 255), uint8_t(c.g * c.a / 255), uint8_t(c.r * c.a / 255), c.a};
    const auto kept = [ia](uint8_t v) {
        // For v = 200 and an alpha of 102, t is 200 * 153 = 30600, and (30600 + 1 + 119) >> 8
        // gives 120, the same as 30600 / 255.
        const uint32_t t = uint32_t(v) * ia;
        return uint8_t((t + 1 + (t >> 8)) >> 8);
    };
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), k = _mm_set1_epi16(short(ia));
    const __m128i plus = _mm_set1_epi32(int(uint32_t(add[0]) | uint32_t(add[1]) << 8 | uint32_t(add[2]) << 16 | uint32_t(add[3]) << 24));
    const auto half = [&](__m128i v) {
        // Sixteen bits are enough: the largest product is 255 * 255 = 65025, and with 1 and 254
        // added it is 65280, still below 65536.
        const __m128i t = _mm_mullo_epi16(v, k);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one), _mm_srli_epi16(t, 8)), 8);
    };
#endif
    for (int y = area.y; y < area.y + area.h; ++y) {
        // Rows are a pitch apart, which may be more than the width times four.
        uint8_t* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch + area.x * 4;
        int x = 0;
#if defined(__SSE2__)
        // Takes four pixels at a time; the plain loop below does what is left, in a row of 10 the
        // last two.
        for (; x + 4 <= area.w; x += 4) {
            auto* at = reinterpret_cast<__m128i*>(row + x * 4);
            // An area may start at any pixel, so the address need not be a multiple of 16 as an
            // aligned load would demand.
            const __m128i v = _mm_loadu_si128(at);
            // The bytes are widened to 16 bits for the multiplication and then packed again; the
            // results fit a byte, so the saturation never acts.
            const __m128i packed = _mm_packus_epi16(half(_mm_unpacklo_epi8(v, zero)), half(_mm_unpackhi_epi8(v, zero)));
            _mm_storeu_si128(at, _mm_add_epi8(packed, plus));
        }
#endif
        for (; x < area.w; ++x)
            for (int i = 0; i < 4; ++i) row[x * 4 + i] = uint8_t(kept(row[x * 4 + i]) + add[i]);
    }
}

// The surface under the renderer while a frame is drawn into one it owns (offscreen).
thread_local SDL_Surface* tTargetSurface = nullptr;

void fillRect(SDL_Renderer* r, const SDL_FRect& fr, Color color) {
    const SDL_Color c = sdlColor(color);
    if (c.a == 0) return;
    // Small fills, below 4096 pixels or 64 by 64, stay with SDL, as do opaque ones, which need no
    // blending.
    if (tTargetSurface && c.a < 255 && fr.w * fr.h >= 4096.f) {
        SDL_Rect area{int(fr.x), int(fr.y), std::max(int(fr.w), 1), std::max(int(fr.h), 1)};
        SDL_Rect clip;
        SDL_RenderGetClipRect(r, &clip);
        // SDL reports an empty clip rect when clipping is off, so an empty one must not be taken
        // as nothing visible.
        if (!SDL_RectEmpty(&clip) && !SDL_IntersectRect(&area, &clip, &area)) return;
        // SDL may still hold earlier drawing in its batch. It has to reach the surface before the
        // direct write, or it would land on top of this fill.
        SDL_RenderFlush(r);
        blendFill(tTargetSurface, area, c);
        return;
    }
    setColor(r, color);
    SDL_RenderFillRectF(r, &fr);
}

// A fill of whole pixels, as fillRect draws it.
void fillPixels(SDL_Renderer* r, SDL_Rect area, SDL_Color c) {
    // fillAround passes strips of zero width or height where its hole touches an edge; they end
    // here.
    if (c.a == 0 || area.w <= 0 || area.h <= 0) return;
    if (tTargetSurface && c.a < 255 && area.w * area.h >= 4096) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(r, &clip);
        if (!SDL_RectEmpty(&clip) && !SDL_IntersectRect(&area, &clip, &area)) return;
        SDL_RenderFlush(r);
        blendFill(tTargetSurface, area, c);
        return;
    }
    SDL_SetRenderDrawBlendMode(r, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(r, &area);
}

// Unrotated, whole shapes are rasterised once at their pixel size and copied after: the
// software renderer fills triangles a pixel at a time.
struct ShapeKey {
    SDL_Renderer* renderer;
    // fx and fy are the position's fraction of a pixel in quarters, 0 to 4.
    int shape, w, h, fx, fy;
    bool sliced, flipX, flipY;
    uint32_t fill, border;
    // A field left out of this comparison would let shapes that look different share one texture.
    bool operator<(const ShapeKey& o) const {
        return std::tie(renderer, shape, w, h, fx, fy, sliced, flipX, flipY, fill, border) <
               std::tie(o.renderer, o.shape, o.w, o.h, o.fx, o.fy, o.sliced, o.flipX, o.flipY, o.fill, o.border);
    }
};
constexpr size_t kMaxCachedShapes = 512;
// A null texture marks a shape that could not be rasterised and is drawn as triangles instead.
std::map<ShapeKey, SDL_Texture*>& shapeTextures() {
    static std::map<ShapeKey, SDL_Texture*> c;
    return c;
}
void releaseShapes(SDL_Renderer* only) {
    auto& cache = shapeTextures();
    releaseCachedTextures(
        cache, only, [](const auto& key) { return key.renderer; },
        [](const auto& value) { return value; });
}
// Red takes the highest byte: (255, 128, 0, 255) gives 0xFF8000FF.
uint32_t packed(SDL_Color c) { return uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a; }

void drawShapeMeshes(SDL_Renderer* r, const Mapper& m, const DrawCommand& c, const PlaceholderPicture& pic, bool blended);
void drawShapeLabel(SDL_Renderer* r, const Mapper& m, const DrawCommand& c, const PlaceholderPicture& pic, float cosA, float sinA);

// The placeholder's shape and border in its colours; its label too unless `withLabel` is false.
void drawShape(SDL_Renderer* r, const Mapper& m, const DrawCommand& c, const PlaceholderPicture& pic, bool withLabel) {
    const SDL_FRect box = m.rect(c.rect);
    const SDL_Color fillColor = sdlColor(pic.fill * c.color), borderColor = sdlColor(pic.border * c.color);
    if (pic.shape == PlaceholderPicture::Shape::Box && c.rotation == 0 && c.fill >= 1) {
        // A plain box is a fill and four border strips: no triangles, no picture to keep.
        fillRect(r, box, pic.fill * c.color);
        if (pic.border.a > 0) {
            // A plain border is 6% of the smaller side, held between 1.5 and 8: a side of 100
            // gives 6, 20 gives 1.5 and 300 gives 8. drawShapeMeshes uses the same widths for
            // these cases.
            const float bw = (c.sliced ? 4.f : std::clamp(std::min(c.rect.width, c.rect.height) * 0.06f, 1.5f, 8.f));
            const Rect& o = c.rect;
            // At most half the rect, so that opposite strips of a tiny box cannot cross.
            const float t = std::min({bw, o.width / 2, o.height / 2});
            // The side strips stop where the top and bottom ones begin; corners covered twice
            // would show darker or denser with a translucent border.
            const Rect sides[4] = {{o.x, o.y, o.width, t},
                                   {o.x, o.yMax() - t, o.width, t},
                                   {o.x, o.y + t, t, o.height - 2 * t},
                                   {o.xMax() - t, o.y + t, t, o.height - 2 * t}};
            for (const Rect& side : sides) fillRect(r, m.rect(side), pic.border * c.color);
        }
    } else if (c.rotation == 0 && c.fill >= 1 && box.w >= 1 && box.h >= 1 && box.w * box.h <= 1024.f * 1024.f) {
        // Placed on whole pixels: the fraction is kept in the key so the picture lands as the mesh would.
        const int x0 = int(std::floor(box.x)), y0 = int(std::floor(box.y));
        const int w = int(std::ceil(box.x + box.w)) - x0, h = int(std::ceil(box.y + box.h)) - y0;
        // An invisible border enters the key as 0 whatever its colour, so shapes that differ in
        // nothing else share a texture.
        ShapeKey key{r, int(pic.shape), w, h, int(std::lround((box.x - float(x0)) * 4)), int(std::lround((box.y - float(y0)) * 4)),
                     c.sliced, c.flipX, c.flipY, packed(fillColor), pic.border.a > 0 ? packed(borderColor) : 0};
        auto& cache = shapeTextures();
        auto it = cache.find(key);
        if (it == cache.end()) {
            // Released before the new entry is added, so the new shape is not thrown out with the
            // old ones.
            if (cache.size() >= kMaxCachedShapes) releaseShapes(r);
            SDL_Texture* made = nullptr;
            if (SDL_Surface* scratch = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
                if (SDL_Renderer* sr = SDL_CreateSoftwareRenderer(scratch)) {
                    // Fully transparent, so what lies outside the outline stays invisible when the
                    // texture is copied.
                    SDL_SetRenderDrawColor(sr, 0, 0, 0, 0);
                    SDL_RenderClear(sr);
                    // The design rect mapped so that it lands at the same fraction of a pixel.
                    const Mapper local(SDL_Rect{int(float(m.vp.x) - float(x0)), int(float(m.vp.y) - float(y0)), m.vp.w, m.vp.h});
                    // Meshes alone go through the scratch renderer, since they leave nothing in
                    // the caches. A label would store a texture under a renderer that is destroyed
                    // two lines on.
                    drawShapeMeshes(sr, local, c, pic, false);
                    // The batched triangles must be in the surface before the texture is made from
                    // it.
                    SDL_RenderFlush(sr);
                    SDL_DestroyRenderer(sr);
                    made = SDL_CreateTextureFromSurface(r, scratch);
                    if (made) SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
                }
                SDL_FreeSurface(scratch);
            }
            // A failed shape is stored as null, so later frames go straight to the triangles
            // instead of failing again.
            it = cache.emplace(key, made).first;
        }
        if (it->second) {
            // The target has the texture's own size, so the copy is not scaled and edges stay
            // sharp.
            SDL_Rect dst{x0, y0, w, h};
            SDL_RenderCopy(r, it->second, nullptr, &dst);
        } else {
            drawShapeMeshes(r, m, c, pic, true);
        }
    } else {
        drawShapeMeshes(r, m, c, pic, true);
    }
    if (!withLabel || c.fill < 1) return; // a gauge: a label would sit over its empty part
    const float a = c.rotation * Mathf::Deg2Rad;
    const float cosA = std::cos(a), sinA = std::sin(a);
    drawShapeLabel(r, m, c, pic, cosA, sinA);
}

void drawShapeMeshes(SDL_Renderer* r, const Mapper& m, const DrawCommand& c, const PlaceholderPicture& pic, bool blended) {
    using Shape = PlaceholderPicture::Shape;
    // The outline is built in design units; fill and border are cut there, and the transform is
    // applied last, as the points enter the mesh.
    const auto whole = PlaceholderArt::outline(pic.shape, c.rect, c.sliced);
    float a = c.rotation * Mathf::Deg2Rad;
    SpriteTransform xf{m, c.rect.center(), c.flipX, c.flipY, std::cos(a), std::sin(a)};

    Mesh fill(sdlColor(pic.fill * c.color));
    Mesh border(sdlColor(pic.border * c.color));
    const float small = std::min(c.rect.width, c.rect.height);
    // Frames get a wider border, 10% of the smaller side between 3 and 14: a side of 100 gives 10
    // where an ordinary shape gets 6. A sliced shape that is not a frame keeps 4 at any size.
    const float borderWidth = pic.shape == Shape::Frame ? std::clamp(small * 0.1f, 3.f, 14.f)
                              : c.sliced                ? 4.f
                                                        : std::clamp(small * 0.06f, 1.5f, 8.f);
    std::vector<SDL_FPoint> pts;
    auto addFan = [&](Mesh& mesh, const std::vector<std::vector<Vec2>>& polys) {
        for (const auto& poly : polys) {
            // Clipping can leave nothing, or a sliver of one or two points.
            if (poly.size() < 3) continue;
            pts.clear();
            for (Vec2 p : poly) pts.push_back(xf(p));
            mesh.fan(pts);
        }
    };
    addFan(fill, applyFill(whole, c));
    if (pic.border.a > 0) {
        // Inward quads along the whole outline, then cut like the fill, so a cut edge has no border.
        // The polygons are counter-clockwise: inward is to the left.
        std::vector<std::vector<Vec2>> quads;
        for (const auto& part : whole)
            for (size_t i = 0; i < part.size(); ++i) {
                Vec2 p0 = part[i], p1 = part[(i + 1) % part.size()];
                // An edge without length has no direction, so no normal can be made from it.
                if (Vec2::distance(p0, p1) < 1e-4f) continue;
                // The edge turned left by 90 degrees: from (0, 0) to (10, 0) the normal is (0, 1),
                // which points into a counter-clockwise polygon.
                Vec2 n = Vec2{-(p1.y - p0.y), p1.x - p0.x}.normalized() * borderWidth;
                quads.push_back({p0, p1, p1 + n, p0 + n});
            }
        addFan(border, applyFill(quads, c));
    }
    // Into a fresh picture the colours are written as they are, not blended onto nothing.
    if (!blended) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    fill.draw(r);
    // The border lies on the outer edge of the fill and has to be drawn after it.
    border.draw(r);
}

void drawShapeLabel(SDL_Renderer* r, const Mapper& m, const DrawCommand& c, const PlaceholderPicture& pic, float cosA, float sinA) {
    using Shape = PlaceholderPicture::Shape;
    Vec2 labelCentre = c.rect.center();
    Rect area = c.rect;
    if (pic.shape == Shape::Figure) {
        // The label takes the lower 55% of the figure, since y runs upwards. In a height of 100
        // its centre is at 27.5, which is 22.5 below the middle.
        area = {c.rect.x, c.rect.y, c.rect.width, c.rect.height * 0.55f};
        labelCentre = area.center();
    } else if (pic.shape == Shape::Diamond || pic.shape == Shape::Circle) {
        // Diamonds and circles narrow towards their sides, so the label gets the middle 70% of the
        // width.
        area = {c.rect.x + c.rect.width * 0.15f, c.rect.y, c.rect.width * 0.7f, c.rect.height};
    }
    // The label's offset is flipped and turned like the shape, so it stays on its part of the
    // picture. The letters turn too, but are never mirrored.
    Vec2 off = labelCentre - c.rect.center();
    if (c.flipX) off.x = -off.x;
    if (c.flipY) off.y = -off.y;
    off = {off.x * cosA - off.y * sinA, off.x * sinA + off.y * cosA};
    // On panels and frames the label stays faint: other things are drawn over them.
    float labelAlpha = pic.shape == Shape::Box || pic.shape == Shape::Frame ? 0.4f : 1.f;
    drawLabel(r, m, pic.label, c.rect.center() + off, area,
              pic.labelColor.withAlpha(pic.labelColor.a * c.color.a * labelAlpha), c.rotation);
}

// The sprite's entry of the picture table over its background; false when it has none or the
// picture font cannot draw it, so the placeholder stands in.
bool drawTablePicture(SDL_Renderer* r, const Mapper& m, const DrawCommand& c) {
    const SpritePicture* entry = SpriteTable::find(c.text);
    // An entry without a glyph is a background alone and does not need the picture font.
    if (!entry || (!entry->glyph.empty() && !PictureFont::available())) return false;
    if (entry->hasBackground) {
        PlaceholderPicture back;
        back.shape = entry->shape;
        back.fill = entry->fill;
        back.border = entry->border;
        drawShape(r, m, c, back, false);
    }
    if (c.fill < 1) return true; // a gauge shows its filled part only
    // With a background already drawn the answer is true even if the glyph fails; otherwise the
    // placeholder would be painted over it.
    return drawPictureGlyph(r, m.rect(c.rect), c, *entry) || entry->hasBackground;
}

void drawScrolled(SDL_Renderer* r, const Mapper& m, const DrawCommand& c, Vec2 offset);

void drawSprite(SDL_Renderer* r, const Mapper& m, const DrawCommand& c) {
    if (c.rect.width <= 0 || c.rect.height <= 0 || c.color.a <= 0) return;
    if (c.rotation == 0) {
        // Keeps the fraction, always from 0 up to 1: 1.25 becomes 0.25 and -0.25 becomes 0.75. A
        // whole offset leaves the picture where it was and takes the plain path.
        const Vec2 offset{c.textureOffset.x - std::floor(c.textureOffset.x), c.textureOffset.y - std::floor(c.textureOffset.y)};
        if (offset.x != 0 || offset.y != 0) {
            drawScrolled(r, m, c, offset);
            return;
        }
    }
    // A run-time picture wins over the picture table, and the placeholder comes last. coverOf
    // relies on this order when it judges what a sprite hides.
    if (drawPicture(r, m, c)) return;
    if (drawTablePicture(r, m, c)) return;
    drawShape(r, m, c, pictureOf(c.text), true);
}

// A scrolled picture is the picture drawn up to four times, shifted by the offset and its wrap,
// each copy clipped to the rect (inside any clip already set).
void drawScrolled(SDL_Renderer* r, const Mapper& m, const DrawCommand& c, Vec2 offset) {
    const SDL_FRect area = m.rect(c.rect);
    // Rounded outwards to whole pixels, so the clip does not cut off the picture's partly covered
    // edges.
    SDL_Rect inside{int(std::floor(area.x)), int(std::floor(area.y)), 0, 0};
    inside.w = int(std::ceil(area.x + area.w)) - inside.x;
    inside.h = int(std::ceil(area.y + area.h)) - inside.y;
    const bool wasClipped = SDL_RenderIsClipEnabled(r) == SDL_TRUE;
    SDL_Rect before{};
    if (wasClipped) {
        SDL_RenderGetClipRect(r, &before);
        // Nothing of the sprite is visible, and the clip has not been touched yet, so there is
        // nothing to restore.
        if (!SDL_IntersectRect(&before, &inside, &inside)) return;
    }
    SDL_RenderSetClipRect(r, &inside);
    DrawCommand copy = c;
    // Each copy goes back through drawSprite; with the offset left in place it would come here
    // again without end.
    copy.textureOffset = {};
    // An offset of 0.25 draws copies at -0.25 and 0.75 of the width: the second starts where the
    // first ends. An axis without offset yields 0 and 1, and the 1 is skipped below.
    for (const float dx : {-offset.x, 1.f - offset.x})
        for (const float dy : {-offset.y, 1.f - offset.y}) {
            if (dx == 1.f || dy == 1.f) continue; // a whole size away: nothing of it is inside
            copy.rect = {c.rect.x + dx * c.rect.width, c.rect.y + dy * c.rect.height, c.rect.width, c.rect.height};
            drawSprite(r, m, copy);
        }
    SDL_RenderSetClipRect(r, wasClipped ? &before : nullptr);
}

void drawText(SDL_Renderer* r, const Mapper& m, const DrawCommand& c) {
    if (c.text.empty() || c.color.a <= 0) return;
    // Below 6 pixels the text no longer shrinks with the viewport.
    int px = std::max(6, int(std::lround(c.fontSize * m.sy)));
    SDL_FRect box = m.rect(c.rect);
    // At least 1, because 0 would switch wrapping off in a very narrow box.
    int wrapWidth = c.wrap ? std::max(1, int(box.w)) : 0;
    const TextTexture* t = textTexture(r, c.text, px, wrapWidth, c.align);
    if (!t) return;
    SDL_SetTextureColorMod(t->texture, byte(c.color.r), byte(c.color.g), byte(c.color.b));
    SDL_SetTextureAlphaMod(t->texture, byte(c.color.a));
    float w = float(t->w), h = float(t->h);
    // 0 is left, 2 is right, anything else is centred. Vertically 2 is the top and 0 the bottom. A
    // text larger than its box runs over the edge. boundsOf repeats this placement, so the two
    // must change together.
    float x = c.align == 0 ? box.x : (c.align == 2 ? box.x + box.w - w : box.x + (box.w - w) / 2);
    float y = c.valign == 2 ? box.y : (c.valign == 0 ? box.y + box.h - h : box.y + (box.h - h) / 2);
    SDL_FRect dst{x, y, w, h};
    SDL_RenderCopyF(r, t->texture, nullptr, &dst);
}

void drawLine(SDL_Renderer* r, const Mapper& m, const DrawCommand& c) {
    SDL_FPoint a = m.point(c.from), b = m.point(c.to);
    float width = c.thickness * m.sy;
    float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
    // Points that nearly coincide also go this way, as the code below divides by the length.
    if (width < 1.5f || len < 1e-3f) {
        setColor(r, c.color);
        SDL_RenderDrawLineF(r, a.x, a.y, b.x, b.y);
        return;
    }
    float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    Mesh mesh(sdlColor(c.color));
    mesh.fan({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}});
    mesh.draw(r);
}

void drawFrameRect(SDL_Renderer* r, const Mapper& m, const DrawCommand& c) {
    setColor(r, c.color);
    const Rect& o = c.rect;
    // Limited as in drawShape, so thick frames on small rects meet in the middle and do not cross.
    float t = std::min({c.thickness, o.width / 2, o.height / 2});
    const Rect sides[4] = {{o.x, o.y, o.width, t},
                           {o.x, o.yMax() - t, o.width, t},
                           {o.x, o.y + t, t, o.height - 2 * t},
                           {o.xMax() - t, o.y + t, t, o.height - 2 * t}};
    for (const Rect& s : sides) {
        SDL_FRect fr = m.rect(s);
        SDL_RenderFillRectF(r, &fr);
    }
}
// Pixels, half-open: [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool inside(const PixelBox& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
    bool overlaps(const PixelBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    // The test comes first because a box turned inside out on both axes would multiply two
    // negative sides into a positive area.
    long area() const { return empty() ? 0 : long(x1 - x0) * long(y1 - y0); }
    // Boxes that do not touch give a result turned inside out, which empty() recognises.
    PixelBox meet(const PixelBox& o) const { return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)}; }
};
PixelBox grown(const SDL_FRect& f, float by) {
    // Always rounded outwards after growing. From 10.5 with a width of 20, growing by 1 gives 9 to
    // 32 and by -1 gives 11 to 30.
    return {int(std::floor(f.x - by)), int(std::floor(f.y - by)), int(std::ceil(f.x + f.w + by)), int(std::ceil(f.y + f.h + by))};
}
SDL_Rect clipPixels(const Mapper& m, const Rect& clip) {
    SDL_FRect fr = m.rect(clip);
    // drawFrame sets its clip from this and withinClip measures with it, so the occlusion pass and
    // the drawing agree on the clipped pixels.
    return {int(std::floor(fr.x)), int(std::floor(fr.y)), int(std::ceil(fr.w)), int(std::ceil(fr.h))};
}
// A clip without width or height means that the command is not clipped, not that it is invisible.
bool hasClip(const DrawCommand& c) { return c.clip.width > 0 && c.clip.height > 0; }
PixelBox withinClip(const Mapper& m, const DrawCommand& c, PixelBox b) {
    if (!hasClip(c)) return b;
    const SDL_Rect cr = clipPixels(m, c.clip);
    return b.meet({cr.x, cr.y, cr.x + cr.w, cr.y + cr.h});
}
// The pixels a fill of `fr` covers, as the software renderer rounds them.
SDL_Rect fillPixelsOf(const SDL_FRect& fr) { return {int(fr.x), int(fr.y), std::max(int(fr.w), 1), std::max(int(fr.h), 1)}; }

// Generous: every pixel the command may touch lies inside.
PixelBox boundsOf(SDL_Renderer* r, const Mapper& m, const DrawCommand& c) {
    switch (c.kind) {
    case DrawCommand::Kind::FillRect:
    case DrawCommand::Kind::FrameRect: return withinClip(m, c, grown(m.rect(c.rect), 1));
    case DrawCommand::Kind::Line: {
        const SDL_FPoint a = m.point(c.from), b = m.point(c.to);
        // The line reaches half its thickness to either side; the whole thickness and two pixels
        // more leave room for its ends and the rounding.
        const float by = c.thickness * m.sy + 2;
        return withinClip(m, c, grown({std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(a.x - b.x), std::fabs(a.y - b.y)}, by));
    }
    case DrawCommand::Kind::Sprite: {
        // A glyph may be up to three times the sprite's smaller side, and turned.
        const SDL_FRect f = m.rect(c.rect);
        // A turned square reaches 1.42 times as far as its side, so a glyph of three times the
        // smaller side needs 4.25 times. The second term is the turned sprite itself. For 100 by
        // 100 this is max(212.5, 71) + 2 = 214.5 around the centre.
        const float half = std::max(4.25f * std::min(f.w, f.h) / 2, 1.42f * std::max(f.w, f.h) / 2) + 2;
        const float cx = f.x + f.w / 2, cy = f.y + f.h / 2;
        return withinClip(m, c, grown({cx - half, cy - half, 2 * half, 2 * half}, 0));
    }
    case DrawCommand::Kind::Text: {
        if (c.text.empty() || c.color.a <= 0) return {};
        const int px = std::max(6, int(std::lround(c.fontSize * m.sy)));
        const SDL_FRect box = m.rect(c.rect);
        // The real size is known only once the text is rendered. The arguments match those in
        // drawText, so the texture made here is normally found in the cache there.
        const TextTexture* t = textTexture(r, c.text, px, c.wrap ? std::max(1, int(box.w)) : 0, c.align);
        if (!t) return {};
        const float w = float(t->w), h = float(t->h);
        const float x = c.align == 0 ? box.x : (c.align == 2 ? box.x + box.w - w : box.x + (box.w - w) / 2);
        const float y = c.valign == 2 ? box.y : (c.valign == 0 ? box.y + box.h - h : box.y + (box.h - h) / 2);
        return withinClip(m, c, grown({x, y, w, h}, 1));
    }
    }
    return {};
}

// The pixels an opaque command surely paints over, whatever lay there (shrunk by a pixel from
// the rounding); empty when it paints nothing over for sure.
PixelBox coverOf(const Mapper& m, const DrawCommand& c) {
    Color fill = c.color;
    if (c.kind == DrawCommand::Kind::Sprite) {
        // A plain box of the picture table, unturned and whole, is an opaque fill.
        if (c.rotation != 0 || c.fill < 1 || SpriteImages::find(c.text)) return {};
        const SpritePicture* entry = SpriteTable::find(c.text);
        if (!entry || !entry->hasBackground || entry->shape != PlaceholderPicture::Shape::Box) return {};
        // Without the font, drawTablePicture gives way to the placeholder, whose colours are not
        // the entry's.
        if (!entry->glyph.empty() && !PictureFont::available()) return {};
        fill = entry->fill * c.color;
    } else if (c.kind != DrawCommand::Kind::FillRect) {
        return {};
    }
    if (byte(fill.a) != 255) return {};
    // Shrunk where boundsOf grows: a cover too small merely costs some drawing, while one too
    // large would leave pixels unpainted.
    return withinClip(m, c, grown(m.rect(c.rect), -1));
}

// Per command of the frame being drawn: skipped (wholly under a later opaque fill), or the cover
// a fill is cut around (-1: none). Kept between frames so a steady frame allocates nothing.
struct Occlusion {
    std::vector<signed char> skip;
    // An empty box means that the fill is drawn whole.
    std::vector<PixelBox> cut;
    // Four slots keep the work per command constant however long the frame is; unused slots are
    // empty boxes.
    std::array<PixelBox, 4> covers{};
};

void findOcclusion(SDL_Renderer* r, const Mapper& m, std::span<const DrawCommand> commands, Occlusion& o) {
    const size_t n = commands.size();
    // Assigning refills the vectors and keeps their storage when the new frame is no longer than
    // earlier ones.
    o.skip.assign(n, 0);
    o.cut.assign(n, PixelBox{});
    o.covers.fill(PixelBox{});
    // Runs from the last command to the first, so the covers known at any point belong to commands
    // drawn later.
    for (size_t i = n; i-- > 0;) {
        const DrawCommand& c = commands[i];
        const PixelBox bounds = boundsOf(r, m, c);
        bool hidden = false;
        // One cover must hold the command on its own; two that hide it together are not
        // recognised, and it is drawn.
        for (const PixelBox& cover : o.covers) hidden = hidden || (!cover.empty() && bounds.inside(cover));
        if (hidden) {
            o.skip[i] = 1;
            // Its own cover need not be recorded, as it lies within the one that hides it.
            continue;
        }
        if (c.kind == DrawCommand::Kind::FillRect) {
            // The cover that saves the most pixels is chosen, since a fill is cut around a single
            // box.
            const PixelBox* best = nullptr;
            for (const PixelBox& cover : o.covers)
                if (cover.overlaps(bounds) && (!best || cover.meet(bounds).area() > best->meet(bounds).area())) best = &cover;
            if (best) o.cut[i] = *best;
        }
        // The largest covers are kept.
        const PixelBox cover = coverOf(m, c);
        if (cover.empty()) continue;
        auto smallest = std::min_element(o.covers.begin(), o.covers.end(), [](const PixelBox& a, const PixelBox& b) { return a.area() < b.area(); });
        // Empty slots have area 0 and so are taken first. Forgetting a smaller cover loses a
        // saving, not correctness. A fill kept here may itself be cut around a later one, which
        // then paints the missing pixels.
        if (cover.area() > smallest->area()) *smallest = cover;
    }
}

// The fill drawn around `cover`, which a later command paints over anyway.
void fillAround(SDL_Renderer* r, const SDL_FRect& fr, Color color, const PixelBox& cover) {
    const SDL_Rect f = fillPixelsOf(fr);
    const PixelBox all{f.x, f.y, f.x + f.w, f.y + f.h};
    // The cover may reach beyond the fill; just their common part is left out.
    const PixelBox hole = all.meet(cover);
    const SDL_Color c = sdlColor(color);
    if (hole.empty()) {
        fillPixels(r, f, c);
        return;
    }
    // Top and bottom strips run the full width, left and right ones lie between them, so no pixel
    // is blended twice. For 100 by 50 with a hole from (20, 10) to (60, 30) the strips are 1000,
    // 2000, 400 and 800 pixels: 5000 less the hole's 800.
    fillPixels(r, {all.x0, all.y0, all.x1 - all.x0, hole.y0 - all.y0}, c);
    fillPixels(r, {all.x0, hole.y1, all.x1 - all.x0, all.y1 - hole.y1}, c);
    fillPixels(r, {all.x0, hole.y0, hole.x0 - all.x0, hole.y1 - hole.y0}, c);
    fillPixels(r, {hole.x1, hole.y0, all.x1 - hole.x1, hole.y1 - hole.y0}, c);
}
} // namespace

void drawFrame(SDL_Renderer* r, const DrawList& frame, SDL_Rect viewport, SDL_Surface* surface) {
    Mapper m(viewport);
    // Lets the fill functions write to the surface directly. It must be the one under this
    // renderer, and it is reset at the end so that later drawing on this thread does not reach it.
    tTargetSurface = surface;
    if (Color bg = frame.clearColor(); bg.a > 0) {
        // The background is painted opaque whatever its alpha; an alpha of 0 skips it and leaves
        // what the caller cleared.
        setColor(r, {bg.r, bg.g, bg.b, 1});
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(r, &w, &h);
        if (viewport.x == 0 && viewport.y == 0 && viewport.w == w && viewport.h == h) SDL_RenderClear(r);
        else SDL_RenderFillRect(r, &viewport); // the letterbox bars keep their own colour
    }
    static thread_local Occlusion occlusion;
    const std::span<const DrawCommand> commands = frame.commands();
    // Done before any drawing because it decides for all commands at once; measuring the texts
    // fills the text cache on the way.
    findOcclusion(r, m, commands, occlusion);
    for (size_t i = 0; i < commands.size(); ++i) {
        if (occlusion.skip[i]) continue;
        const DrawCommand& c = commands[i];
        bool clipped = hasClip(c);
        if (clipped) {
            SDL_Rect cr = clipPixels(m, c.clip);
            SDL_RenderSetClipRect(r, &cr);
        }
        switch (c.kind) {
        case DrawCommand::Kind::FillRect:
            if (!occlusion.cut[i].empty()) fillAround(r, m.rect(c.rect), c.color, occlusion.cut[i]);
            else fillRect(r, m.rect(c.rect), c.color);
            break;
        case DrawCommand::Kind::Sprite: drawSprite(r, m, c); break;
        case DrawCommand::Kind::FrameRect: drawFrameRect(r, m, c); break;
        case DrawCommand::Kind::Line: drawLine(r, m, c); break;
        case DrawCommand::Kind::Text: drawText(r, m, c); break;
        }
        // Reset after each clipped command, or the next one without a clip would be cut by this
        // one's.
        if (clipped) SDL_RenderSetClipRect(r, nullptr);
    }
    tTargetSurface = nullptr;
}

// Call this before destroying a renderer. Its textures go with it, and a later renderer at the
// same address would find the dead entries under its own key.
void releaseRendererCache(SDL_Renderer* renderer) {
    releaseShapes(renderer);
    releaseTexts(renderer);
    releasePictures(renderer);
    releasePictureGlyphs(renderer);
}

void closeFonts() {
    // Textures are released before the fonts, and the renderers they belong to must still exist at
    // this point.
    releaseShapes(nullptr);
    releaseTexts(nullptr);
    releasePictures(nullptr);
    releasePictureGlyphs(nullptr);
    pictureCache().clear();
    for (auto& [size, f] : fonts())
        if (f) TTF_CloseFont(f);
    fonts().clear();
    // Comes after the fonts are closed, as a font must not be closed once the library has shut
    // down.
    if (TTF_WasInit()) TTF_Quit();
}

namespace {
class SoftwareRenderer : public OffscreenRenderer {
public:
    // Takes over both pointers and releases them in the destructor.
    SoftwareRenderer(SDL_Surface* surface, SDL_Renderer* renderer) : surface_(surface), renderer_(renderer) {}
    ~SoftwareRenderer() override {
        // The order is fixed: cached textures need the renderer, and the renderer draws into the
        // surface.
        releaseRendererCache(renderer_);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    void draw(const DrawList& frame) override {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        // The viewport is the whole surface, so there are no bars; a size in other proportions
        // than the design's stretches the picture.
        drawFrame(renderer_, frame, SDL_Rect{0, 0, surface_->w, surface_->h}, surface_);
        SDL_RenderPresent(renderer_);
    }
    bool savePng(const std::string& path) override {
        // Drawing still held in the batch has to reach the surface before its pixels are written
        // to the file.
        SDL_RenderFlush(renderer_);
        if (IMG_SavePNG(surface_, path.c_str()) == 0) return true;
        Log::error(str("screenshot ", path, " could not be written: ", IMG_GetError()));
        return false;
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};
} // namespace

std::unique_ptr<OffscreenRenderer> makeOffscreenRenderer(int width, int height, bool cold) {
    // A cold start drops fonts and cached pictures for the whole process, not just for the new
    // renderer.
    if (cold) closeFonts();
    // ARGB8888: the format SDL's blitters and fills have fast paths for.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!r) {
        Log::error(str("no offscreen renderer: ", SDL_GetError()));
        // The surface may exist although its renderer failed; no object owns it yet, so it is
        // freed here.
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<SoftwareRenderer>(surface, r);
}

bool renderToPng(const DrawList& frame, const std::string& path, int width, int height) {
    bool ok = false;
    // The renderer lives to the end of this if statement, so it has released its own cache entries
    // before closeFonts runs.
    if (auto renderer = makeOffscreenRenderer(width, height)) {
        renderer->draw(frame);
        ok = renderer->savePng(path);
    } else {
        Log::error(str("screenshot ", path, ": no offscreen renderer"));
    }
    closeFonts(); // screenshots are rare; fonts opened for them are not kept
    return ok;
}

uint32_t ImageFile::pixel(int x, int yUp) const {
    // Rows are stored from the top while yUp counts from the bottom: in a height of 4, yUp 0 is
    // row 3.
    int y = height - 1 - yUp;
    // Outside the picture the result is 0, the same as a fully transparent black pixel.
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

bool readImageFile(const std::string& path, ImageFile& out) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        // Reading and converting fail with separate messages, and both return false to the caller.
        Log::error(str("image ", path, " could not be read: ", IMG_GetError()));
        return false;
    }
    if (!takeSurfaceAsImage(loaded, out)) {
        Log::error(str("image ", path, " could not be converted: ", SDL_GetError()));
        return false;
    }
    return true;
}

} // namespace Keldo::Engine
