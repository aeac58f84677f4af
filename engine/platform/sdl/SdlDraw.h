#pragma once
#include <SDL.h>

#include "engine/render/DrawList.h"

namespace Keldo::Engine {

// Replays a draw list onto an SDL renderer whose output is `viewport` (pixels) showing the
// design screen; design y grows upwards, SDL's downwards.
void drawFrame(SDL_Renderer* renderer, const DrawList& frame, SDL_Rect viewport);
void closeFonts();

} // namespace Keldo::Engine
