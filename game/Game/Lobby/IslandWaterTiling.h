#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class Image;
}

namespace Keldo {

// The water around a stage's island, scrolling: on its first frame its speed takes one random
// factor from 0.9 to 1.1 (so that islands side by side do not flow in step), then every frame
// the water picture's texture offset advances by offsetSpeed x the frame time.
class IslandWaterTiling : public Engine::Component {
public:
    KELDO_CLONEABLE(IslandWaterTiling)
    IslandWaterTiling() = default;

    Engine::Ref<Engine::Image> meshRenderer;
    Engine::Vec2 offsetSpeed{0.05f, 0.02f}; // fractions of the picture per second

    void onStart() override;
    void update(float dt) override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    IslandWaterTiling(const IslandWaterTiling&) = default;
};

} // namespace Keldo
