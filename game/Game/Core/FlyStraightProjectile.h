#pragma once
#include "Game/Core/CharacterProjectileModel.h"

namespace Keldo {

// Always flies toward +x, whatever it was aimed at.
class FlyStraightProjectile : public CharacterProjectileModel {
public:
    KELDO_CLONEABLE(FlyStraightProjectile)
    FlyStraightProjectile() = default;

    void setData(Character* owner, Engine::Vec3 target) override {
        CharacterProjectileModel::setData(owner, target);
        movementDirection = {1, 0, 0};
    }

protected:
    FlyStraightProjectile(const FlyStraightProjectile&) = default;
};

} // namespace Keldo
