#pragma once
#include <string>

#include "engine/physics/PhysicsLayers.h"

namespace Keldo {

// The collider tags of each side's fighters; the same texts name their physics layers.
struct FighterTags {
    static constexpr const char* kHero = "hero";
    static constexpr const char* kEnemy = "enemy";
    static constexpr int kHeroLayerSlot = 8;
    static constexpr int kEnemyLayerSlot = 9;

    // The layer named by the side's tag, named on first use; a slot already named so is kept.
    static int heroLayer() { return layerNamed(kHero, kHeroLayerSlot); }
    static int enemyLayer() { return layerNamed(kEnemy, kEnemyLayerSlot); }

private:
    static int layerNamed(const std::string& name, int slot) {
        const int named = Engine::PhysicsLayers::nameToLayer(name);
        if (named >= 0) return named;
        return Engine::PhysicsLayers::defineLayer(slot, name) ? slot : Engine::PhysicsLayers::kDefault;
    }
};

} // namespace Keldo
