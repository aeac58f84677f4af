#pragma once
#include <SDL.h>

#include "engine/render/DrawList.h"

namespace Keldo::Engine {

// Replays a draw list onto an SDL renderer whose output is `viewport` (pixels) showing the
// design screen; design y grows upwards, SDL's downwards. Sprites are drawn as their
// placeholder pictures (filled shape, border, label).
void drawFrame(SDL_Renderer* renderer, const DrawList& frame, SDL_Rect viewport);
// Frees the textures cached for `renderer`; call before destroying it.
void releaseRendererCache(SDL_Renderer* renderer);
// Frees the fonts and every cached texture and picture; call before destroying any renderer
// that has drawn frames.
void closeFonts();

} // namespace Keldo::Engine
