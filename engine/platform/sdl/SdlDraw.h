#pragma once
#include <SDL.h>

#include "engine/render/DrawList.h"

namespace Keldo::Engine {

// Replays a draw list onto an SDL renderer whose output is `viewport` (pixels) showing the
// design screen; design y grows upwards, SDL's downwards. Sprites are drawn as their
// placeholder pictures (filled shape, border, label). `surface`: the ARGB8888 surface the
// renderer draws into when the caller owns it (offscreen), written directly where that is faster.
void drawFrame(SDL_Renderer* renderer, const DrawList& frame, SDL_Rect viewport, SDL_Surface* surface = nullptr);
// A texture over `dst` (pixels), turned by `rotation` degrees counter-clockwise and mirrored.
void copyTexture(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& dst, float rotation, bool flipX, bool flipY);
// Frees the textures cached for `renderer`; call before destroying it.
void releaseRendererCache(SDL_Renderer* renderer);
// Destroys and forgets the entries of a texture cache made on `only` (every renderer's when
// null): `rendererOf(key)` is the renderer an entry was made on, `textureOf(value)` its texture.
template <typename Cache, typename RendererOf, typename TextureOf>
void releaseCachedTextures(Cache& cache, SDL_Renderer* only, RendererOf rendererOf, TextureOf textureOf) {
    for (auto it = cache.begin(); it != cache.end();) {
        if (only && rendererOf(it->first) != only) {
            ++it;
            continue;
        }
        if (SDL_Texture* t = textureOf(it->second)) SDL_DestroyTexture(t);
        it = cache.erase(it);
    }
}
// Frees the fonts and every cached texture and picture; call before destroying any renderer
// that has drawn frames.
void closeFonts();

} // namespace Keldo::Engine
