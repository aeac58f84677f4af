#pragma once
#include <SDL.h>

#include "engine/render/ImageFile.h"

namespace Keldo::Engine {

// Copies a loaded surface into `out` as RGBA rows, top row first, and frees the surface.
// False when the surface is null or cannot be converted.
bool takeSurfaceAsImage(SDL_Surface* loaded, ImageFile& out);

} // namespace Keldo::Engine
