#pragma once
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace Keldo {

enum class AnchorDirection { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

// Pins a world object, at creation, to an edge of a camera's view, anchorOffset inside it.
class AnchorNonCanvas : public Engine::Component {
public:
    KELDO_CLONEABLE(AnchorNonCanvas)
    AnchorNonCanvas() = default;

    Engine::Ref<Engine::Camera> targetCamera;
    float anchorOffset = 0.f;
    AnchorDirection anchorDirection = AnchorDirection::None;

    void onCreate() override { applyAnchor(); }
    void applyAnchor();

    void remapReferences(const Engine::CloneMap& map) override { targetCamera = map.map(targetCamera); }

protected:
    AnchorNonCanvas(const AnchorNonCanvas&) = default;
};

} // namespace Keldo
