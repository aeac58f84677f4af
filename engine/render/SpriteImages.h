#pragma once
#include <cstdint>
#include <string>

#include "engine/render/ImageFile.h"

namespace Keldo::Engine {

// Pictures decoded at run time (downloaded or cached files), each drawn under a sprite name in
// place of that name's placeholder. Main thread only; a picture stays until replaced or removed.
class SpriteImages {
public:
    static void set(const std::string& spriteName, ImageFile picture);
    static void remove(const std::string& spriteName);
    // Null when the name has no picture.
    static const ImageFile* find(const std::string& spriteName);
    // Changes each time the name's picture is set, so drawers know to rebuild what they cached.
    static uint64_t revision(const std::string& spriteName);
    static void clear();
};

} // namespace Keldo::Engine
