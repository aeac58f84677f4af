#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class Camera;
class Transform;
class WorldText;
} // namespace Keldo::Engine

namespace Keldo {

// Keeps the fighters' names readable: every frame, after the fighters have moved, each name
// under the containers is put back under its fighter, then moved inside the camera's view and,
// where it would cover a name already placed, up or down by lines until it covers none.
// Only the names move; the fighters stand where the fight put them.
class FighterNameLayout : public Engine::Component {
public:
    KELDO_CLONEABLE(FighterNameLayout)
    FighterNameLayout() = default;

    static constexpr float kNameDrop = 0.3f; // the name's place under the fighter's feet
    static constexpr float kMargin = 0.1f;   // world units kept free at the view's edges

    Engine::Ref<Engine::Camera> camera;
    std::vector<Engine::Ref<Engine::Transform>> containers;

    void lateUpdate(float dt) override;
    void remapReferences(const Engine::CloneMap& map) override;

    // The width of a name's text in world units.
    static float textWidth(Engine::WorldText& text);

protected:
    FighterNameLayout(const FighterNameLayout&) = default;

private:
    // Kept between frames so that a steady fight lays its names out without allocating.
    std::vector<Engine::Rect> placed_;
    std::vector<Engine::Transform*> names_;
    std::vector<Engine::Transform*> open_;
};

} // namespace Keldo
