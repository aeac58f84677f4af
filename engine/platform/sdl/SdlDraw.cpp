#include "engine/platform/sdl/SdlDraw.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/platform/Backend.h"

namespace Keldo::Engine {
namespace {
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::map<int, TTF_Font*>& fonts() {
    static std::map<int, TTF_Font*> f;
    return f;
}

TTF_Font* font(int size) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::once("ttf-init", str("text is not drawn: ", TTF_GetError()));
        return nullptr;
    }
    auto& f = fonts();
    auto it = f.find(size);
    if (it != f.end()) return it->second;
    TTF_Font* opened = TTF_OpenFont(kFontPath, size);
    if (!opened) Log::once("ttf-open", str("font ", kFontPath, " could not be opened: ", TTF_GetError()));
    f[size] = opened;
    return opened;
}

struct Mapper {
    SDL_Rect vp;
    float sx, sy;
    explicit Mapper(SDL_Rect v) : vp(v), sx(v.w / kDesignWidth), sy(v.h / kDesignHeight) {}
    SDL_FRect rect(const Rect& r) const {
        return {vp.x + r.x * sx, vp.y + (kDesignHeight - r.yMax()) * sy, r.width * sx, r.height * sy};
    }
    SDL_FPoint point(Vec2 p) const { return {vp.x + p.x * sx, vp.y + (kDesignHeight - p.y) * sy}; }
};

Uint8 byte(float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

void setColor(SDL_Renderer* r, Color c) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

void drawText(SDL_Renderer* r, const Mapper& m, const DrawCommand& c) {
    int px = std::max(6, int(std::lround(c.fontSize * m.sy)));
    TTF_Font* f = font(px);
    if (!f || c.text.empty()) return;
    SDL_Color col{byte(c.color.r), byte(c.color.g), byte(c.color.b), byte(c.color.a)};
    SDL_FRect box = m.rect(c.rect);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, c.text.c_str(), col, Uint32(std::max(1.f, box.w)));
    if (!s) return;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    if (t) {
        float w = float(s->w), h = float(s->h);
        float x = c.align == 0 ? box.x : (c.align == 2 ? box.x + box.w - w : box.x + (box.w - w) / 2);
        float y = box.y + (box.h - h) / 2;
        SDL_FRect dst{x, y, w, h};
        SDL_RenderCopyF(r, t, nullptr, &dst);
        SDL_DestroyTexture(t);
    }
    SDL_FreeSurface(s);
}
} // namespace

void drawFrame(SDL_Renderer* r, const DrawList& frame, SDL_Rect viewport) {
    Mapper m(viewport);
    for (const DrawCommand& c : frame.commands()) {
        bool clipped = c.clip.width > 0 && c.clip.height > 0;
        if (clipped) {
            SDL_FRect fr = m.rect(c.clip);
            SDL_Rect cr{int(fr.x), int(fr.y), int(std::ceil(fr.w)), int(std::ceil(fr.h))};
            SDL_RenderSetClipRect(r, &cr);
        }
        switch (c.kind) {
        case DrawCommand::Kind::FillRect:
        case DrawCommand::Kind::Sprite: {
            setColor(r, c.color);
            SDL_FRect fr = m.rect(c.rect);
            if (c.kind == DrawCommand::Kind::Sprite) fr.w *= std::clamp(c.fill, 0.f, 1.f);
            SDL_RenderFillRectF(r, &fr);
            break;
        }
        case DrawCommand::Kind::FrameRect: {
            setColor(r, c.color);
            SDL_FRect fr = m.rect(c.rect);
            SDL_RenderDrawRectF(r, &fr);
            break;
        }
        case DrawCommand::Kind::Line: {
            setColor(r, c.color);
            SDL_FPoint a = m.point(c.from), b = m.point(c.to);
            SDL_RenderDrawLineF(r, a.x, a.y, b.x, b.y);
            break;
        }
        case DrawCommand::Kind::Text: drawText(r, m, c); break;
        }
        if (clipped) SDL_RenderSetClipRect(r, nullptr);
    }
}

void closeFonts() {
    for (auto& [size, f] : fonts())
        if (f) TTF_CloseFont(f);
    fonts().clear();
    if (TTF_WasInit()) TTF_Quit();
}

bool renderToPng(const DrawList& frame, const std::string& path, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::error(str("screenshot ", path, ": ", SDL_GetError()));
        return false;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        Log::error(str("screenshot ", path, ": ", SDL_GetError()));
        SDL_FreeSurface(surface);
        return false;
    }
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    drawFrame(r, frame, SDL_Rect{0, 0, width, height});
    SDL_RenderPresent(r);
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::error(str("screenshot ", path, " could not be written: ", IMG_GetError()));
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
    closeFonts(); // screenshots are rare; fonts opened for them are not kept
    return ok;
}

} // namespace Keldo::Engine
