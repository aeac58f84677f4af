#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Keldo {

// The fighter base of heroes and enemies, in the form the spell kit reads: its centre point,
// crit rate, penetration and whether it is alive. The fights fill in the rest.
class Character : public Engine::Component {
public:
    KELDO_CLONEABLE(Character)
    Character() = default;

    // The fighter's centre: default target of skills and spells; its own transform when unset.
    Engine::Ref<Engine::Transform> centerPoint;
    float critRate = 0;
    int penetration = 0;

    bool isAlive() const { return isAlive_; }
    virtual void setIsAlive(bool alive) { isAlive_ = alive; }
    Engine::Vec3 getCenterPoint() const {
        const Engine::Transform* centre = centerPoint.get();
        return centre ? centre->position() : transform()->position();
    }
    void remapReferences(const Engine::CloneMap& map) override { centerPoint = map.map(centerPoint); }

protected:
    Character(const Character&) = default;

private:
    bool isAlive_ = true;
};

} // namespace Keldo
