/*
 * Turns transforms a little each game tick, scaling degrees per second by the tick time: 90 at
 * 0.02 s gives 1.8 degrees.
 */
#include "Game/Core/ProjectileRotor.h"

#include "engine/scene/Transform.h"

namespace Keldo {

void rotateTransform(Engine::Transform& target, Engine::Vec3 degrees, RotationSpace space) {
    const Engine::Quat turn = Engine::Quat::euler(degrees.x, degrees.y, degrees.z);
    // Multiplying on the right turns about the transform's own axes, on the left about world axes.
    if (space == RotationSpace::Self)
        target.setLocalRotation(target.localRotation() * turn);
    else
        target.setRotation(turn * target.rotation());
}

void ProjectileRotor::onGameFrame() { rotateTransform(*transform(), rotateVector * RunClock::tickTime(), rotationSpace); }

void ListProjectileRotor::onGameFrame() {
    const float dt = RunClock::tickTime();
    // Entries with no live transform are skipped.
    for (const Rotor& rotor : listRotor)
        if (Engine::Transform* t = rotor.objRotate.get()) rotateTransform(*t, rotor.rotateVector * dt, rotationSpace);
}

} // namespace Keldo
