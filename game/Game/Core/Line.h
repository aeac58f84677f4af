#pragma once
#include "engine/physics/ContactHandler2D.h"
#include "engine/scene/Component.h"

namespace Keldo {

// A debug trigger line: logs a fixed line when a hero's or an enemy's body enters it.
class Line : public Engine::Component, public Engine::IContactHandler2D {
public:
    KELDO_CLONEABLE(Line)
    Line() = default;

    static constexpr const char* kHeroTag = "hero";
    static constexpr const char* kEnemyTag = "enemy";

    void onTriggerEnter2D(Engine::Collider2D* other) override;

protected:
    Line(const Line&) = default;
};

} // namespace Keldo
