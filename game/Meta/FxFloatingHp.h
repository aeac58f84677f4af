#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo {

namespace Engine {
class CanvasGroup;
class Image;
class WorldText;
}

// A floating amount on a pooled object: the prefix and the number pop in (0.3 s, overshooting),
// rise 180 local units in 0.5 s, stay fully visible for 1 s, fade in 0.2 s and switch the object
// off, back to its pool, 1.2 s after `show`. Engine time.
class FxFloatingHp : public Engine::Component {
public:
    KELDO_CLONEABLE(FxFloatingHp)
    FxFloatingHp() = default;

    // In the local units of the object's parent (its pool, scaled like a canvas).
    static constexpr float kRise = 180.f;

    Engine::Ref<Engine::WorldText> textScore;
    std::string prefix;

    // The shown text: the prefix, then the amount.
    static std::string displayText(const std::string& prefix, double amount);
    void show(double amount, Engine::Vec3 position);

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    FxFloatingHp(const FxFloatingHp&) = default;
};

// A praise banner: fades in over 0.2 s while it grows to full size (0.2 s, overshooting), holds
// `showTime`, then fades and shrinks in 0.2 s; at the end it calls onComplete and switches its
// object off. The animation dies with the object.
class FxWow : public Engine::Component {
public:
    KELDO_CLONEABLE(FxWow)
    FxWow() = default;

    Engine::Ref<Engine::CanvasGroup> scaleRoot;
    float showTime = 0.5f;

    void show(std::function<void()> onComplete);
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    FxWow(const FxWow&) = default;
};

// The combo banner: its multiplier images show the sprite of the combo (entry combo - 2).
class FxWowCombo : public FxWow {
public:
    KELDO_CLONEABLE(FxWowCombo)
    FxWowCombo() = default;

    Engine::Ref<Engine::Image> imageMultiply1;
    Engine::Ref<Engine::Image> imageMultiply2; // may be absent
    std::vector<std::string> listSpriteMultiply; // sprites of combos 2, 3, ...

    void show(int combo, std::function<void()> onComplete);
    using FxWow::show;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    FxWowCombo(const FxWowCombo&) = default;
};

} // namespace Keldo
