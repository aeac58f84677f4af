#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/render/RenderComponent.h"
#include "engine/scene/Component.h"

namespace Keldo {

// While updateEveryFrame is set, keeps the object's renderer at `order` and, when layerName is
// not empty, on that sorting layer: applied at creation and restored every frame. With the flag
// cleared it applies nothing.
class RendererSortingOrder : public Engine::Component {
public:
    KELDO_CLONEABLE(RendererSortingOrder)
    RendererSortingOrder() = default;

    std::string layerName;
    int order = 0;
    bool updateEveryFrame = false;

    void onCreate() override;
    void update(float dt) override;

protected:
    RendererSortingOrder(const RendererSortingOrder& other)
        : Component(other), layerName(other.layerName), order(other.order), updateEveryFrame(other.updateEveryFrame) {}

private:
    void apply();

    Engine::Ref<Engine::RenderComponent> renderer_;
};

} // namespace Keldo
