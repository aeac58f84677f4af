#pragma once
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace Keldo {

// Marks a connector piece between board tiles; others find the pieces by this component.
class Connector : public Engine::Component {
public:
    KELDO_CLONEABLE(Connector)
    Connector() = default;
    Engine::Ref<Engine::SpriteRenderer> sprite;
    void remapReferences(const Engine::CloneMap& map) override { sprite = map.map(sprite); }

protected:
    Connector(const Connector&) = default;
};

} // namespace Keldo
