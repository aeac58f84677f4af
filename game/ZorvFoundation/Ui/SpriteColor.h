#pragma once
#include <string>

#include "engine/core/Math.h"

namespace Keldo {

// A sprite with the colour it is drawn in.
struct SpriteColor {
    std::string sprite;
    Engine::Color color = Engine::Color::white();
};

} // namespace Keldo
