#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/scene/Component.h"

namespace Keldo {

class HeroBattleToon;

// A trigger that lists the heroes inside it; an enemy template may carry it.
class EnemyAttackRange : public Engine::Component, public Engine::IContactHandler2D {
public:
    KELDO_CLONEABLE(EnemyAttackRange)
    EnemyAttackRange() = default;

    std::vector<Engine::Ref<HeroBattleToon>> listTarget;

    void onTriggerEnter2D(Engine::Collider2D* other) override;
    void onTriggerExit2D(Engine::Collider2D* other) override;
    // The listed hero with the greatest world x; none when empty.
    HeroBattleToon* findHeroTargetNearestInRange();

protected:
    // A copy starts with an empty list: the heroes are inside the original's trigger.
    EnemyAttackRange(const EnemyAttackRange& o) : Engine::Component(o) {}
};

} // namespace Keldo
