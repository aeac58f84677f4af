#pragma once
#include "engine/core/Math.h"

namespace Keldo::Engine {
class Transform;
}

namespace Keldo {

// Where a reward's fly-in starts, in the UI's space (the space the reward effects and their
// targets use): a widget (popup, cell, slot) gives its own position; a board object (a tile, the
// token) gives the point of the UI over which the board camera shows it. A missing object, or a
// board object with no camera, gives the screen's centre.
namespace RewardOrigin {
Engine::Vec3 of(const Engine::Transform* giver);
}

} // namespace Keldo
