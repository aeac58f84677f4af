#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class Camera;
class GameObject;
class Transform;
class WorldText;
} // namespace Keldo::Engine

namespace Keldo {

// Keeps the fighters' names readable: every frame, after the fighters have moved, each name
// under the containers is put back under its fighter, then moved inside the camera's view and,
// where it would cover a name already placed, up or down by lines until it covers none.
// Only the names move; the fighters stand where the fight put them. The places are worked out
// again only when a fighter, a name's text or size, or the view changed since the last frame.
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
    // What a name's place is worked out from; the same inputs in the same order give the same places.
    struct Input {
        Engine::Vec3 feet;
        float w = 0, h = 0;
        bool operator==(const Input&) const = default;
    };
    struct Width {
        std::string text;
        float size = -1;
        float w = 0;
    };
    struct Name {
        Engine::Transform* name;
        Engine::WorldText* text;
    };
    void gatherNames();
    bool namesFromFound();
    void placeNames(const Engine::Rect& view);

    // Kept between frames so that a steady fight lays its names out without allocating.
    std::vector<Engine::Rect> placed_;
    std::vector<Name> names_;
    std::vector<Engine::GameObject*> open_;
    std::vector<Width> widths_;                   // by the name's turn among those placed
    std::vector<Engine::Ref<Engine::WorldText>> texts_; // by the name's turn in the walk
    // The active names' texts the last walk found, in its order, and what it was walked for.
    std::vector<Engine::Ref<Engine::WorldText>> found_;
    std::vector<Engine::Ref<Engine::Transform>> foundContainers_;
    uint64_t foundAt_ = 0;
    bool foundUnsure_ = false; // a "Name" without a text was passed: walk every frame
    std::vector<Input> inputs_, lastInputs_;
    std::vector<Engine::Vec3> places_;
    Engine::Rect lastView_{};
};

} // namespace Keldo
