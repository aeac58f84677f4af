#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/render/RenderComponent.h"
#include "engine/scene/Component.h"

namespace Keldo {

// Keeps the object's renderer on a sorting layer and order: set at creation, and restored every
// frame when other code changed them.
class MeshSortingOrder : public Engine::Component {
public:
    KELDO_CLONEABLE(MeshSortingOrder)
    MeshSortingOrder() = default;

    std::string layerName = "Default";
    int order = 0;

    void onCreate() override;
    void update(float dt) override;

protected:
    MeshSortingOrder(const MeshSortingOrder& other) : Component(other), layerName(other.layerName), order(other.order) {}

private:
    Engine::Ref<Engine::RenderComponent> meshRenderer_;
};

} // namespace Keldo
