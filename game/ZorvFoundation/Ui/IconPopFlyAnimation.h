#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/time/Sequence.h"

namespace Keldo::Engine {
class GameObject;
}

namespace Keldo {

// An icon that pops up where it is and then flies in a low arc, shrinking, to a target. The
// caller starts the sequence on a component it owns; the destination comes before the source.
// It lasts 0.7 s of pop, 1 s of flight and 0.1 s at the end (scaled time); the object ends at
// toPos with scale 0, and action runs then. A vanished object ends the sequence quietly.
class IconPopFlyAnimation {
public:
    static Engine::Sequence IEStartAnimation(Engine::Ref<Engine::GameObject> object, Engine::Vec3 toPos,
                                             Engine::Vec3 fromPos, std::function<void()> action);
};

} // namespace Keldo
