#pragma once
#include <vector>

#include "Game/Core/RunClockMember.h"
#include "engine/core/Math.h"

namespace Keldo {

enum class RotationSpace { World, Self };

// Spins its own transform by rotateVector degrees per game second, each game tick.
class ProjectileRotor : public RunClockMember {
public:
    KELDO_CLONEABLE(ProjectileRotor)
    ProjectileRotor() = default;

    RotationSpace rotationSpace = RotationSpace::Self;
    Engine::Vec3 rotateVector{};

    void onGameFrame() override;

protected:
    ProjectileRotor(const ProjectileRotor&) = default;
};

struct Rotor {
    Engine::Ref<Engine::Transform> objRotate;
    Engine::Vec3 rotateVector{};
};

// Spins each listed transform by its own vector, all in the list's space.
class ListProjectileRotor : public RunClockMember {
public:
    KELDO_CLONEABLE(ListProjectileRotor)
    ListProjectileRotor() = default;

    RotationSpace rotationSpace = RotationSpace::Self;
    std::vector<Rotor> listRotor;

    void onGameFrame() override;
    void remapReferences(const Engine::CloneMap& map) override {
        for (Rotor& r : listRotor) r.objRotate = map.map(r.objRotate);
    }

protected:
    ListProjectileRotor(const ListProjectileRotor&) = default;
};

// Turns `target` by `degrees` (x, y, z Euler angles) in world space or its own.
void rotateTransform(Engine::Transform& target, Engine::Vec3 degrees, RotationSpace space);

} // namespace Keldo
