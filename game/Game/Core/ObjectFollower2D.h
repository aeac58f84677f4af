#pragma once
#include <limits>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Keldo {

// Keeps its object over a target (plus offset) every frame, within ±boundX and ±boundY,
// keeping its own z. When it starts on a board, the board camera's drag limits become its
// bounds (boundX := the upward limit, boundY := the downward one); without a board it keeps the
// bounds it was given (unbounded by default).
class ObjectFollower2D : public Engine::Component {
public:
    KELDO_CLONEABLE(ObjectFollower2D)
    ObjectFollower2D() = default;

    Engine::Ref<Engine::Transform> target;
    Engine::Vec2 offset{};
    float boundX = std::numeric_limits<float>::max(), boundY = std::numeric_limits<float>::max();

    void setTarget(Engine::Transform* newTarget) { target = newTarget; }
    void onStart() override;
    void update(float dt) override;
    void remapReferences(const Engine::CloneMap& map) override { target = map.map(target); }

protected:
    ObjectFollower2D(const ObjectFollower2D&) = default;
};

} // namespace Keldo
