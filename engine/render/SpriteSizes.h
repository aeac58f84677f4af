#pragma once
#include <string>

#include "engine/core/Math.h"

namespace Keldo::Engine {

// The native size (in pixels) of a sprite, for fitters that keep a picture's aspect. Placeholder
// sprites have no file behind them: a name not registered here is square (kDefaultSize), and a
// loaded picture (a downloaded image, say) registers its own size under its sprite name.
class SpriteSizes {
public:
    static constexpr float kDefaultSize = 100.f;
    static void set(const std::string& sprite, Vec2 size);
    static Vec2 get(const std::string& sprite);
    static bool has(const std::string& sprite);
    static void clear();
};

} // namespace Keldo::Engine
