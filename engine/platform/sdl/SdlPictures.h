#pragma once
#include <SDL.h>

#include "engine/render/DrawList.h"
#include "engine/render/SpriteTable.h"

namespace Keldo::Engine {

// Draws the sprite's glyph over `dst` (SDL pixels, the command's rotation and flips), tinted by
// the brightness and alpha of the command's colour; false when the font or the glyph is missing. Each glyph is rasterised
// once per name and size step and kept as a texture of that renderer.
bool drawPictureGlyph(SDL_Renderer* renderer, const SDL_FRect& dst, const DrawCommand& c, const SpritePicture& picture);
// Frees the glyph textures of one renderer, or of all and the font (null).
void releasePictureGlyphs(SDL_Renderer* only);

} // namespace Keldo::Engine
