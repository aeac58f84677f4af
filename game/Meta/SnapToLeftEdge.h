#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class SpriteRenderer;
}

namespace Keldo {

// Keeps its object beside the left edge of a drawn sprite: 0.04 game seconds after each enable it
// moves to (-(width x 0.7 + 0.25), 0, 0), the width read when it changed.
class SnapToLeftEdge : public Engine::Component {
public:
    KELDO_CLONEABLE(SnapToLeftEdge)
    SnapToLeftEdge() = default;

    Engine::Ref<Engine::SpriteRenderer> meshRenderer;

    void onEnable() override;
    void snap();
    Engine::Vec3 offset() const { return offset_; }

protected:
    SnapToLeftEdge(const SnapToLeftEdge&) = default;

private:
    float lastWidth_ = 0.f;
    Engine::Vec3 offset_{};
};

} // namespace Keldo
