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
// Frees the fonts and every cached texture and picture; call before destroying any renderer
// that has drawn frames.
void closeFonts();

} // namespace Keldo::Engine
