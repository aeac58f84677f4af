/*
 * Lifts a bullet's picture along an arc while the base class moves the bullet itself in a straight
 * line. setData measures the distance and notes the start time; each moveStep then turns the
 * elapsed game time into a share of the flight, and the share into a height.
 */
#include "Game/Core/CurveBullet.h"

#include <cmath>

#include "Game/Core/Character.h"
#include "Game/Core/IngameResourceHolder.h"
#include "engine/scene/Transform.h"

namespace Keldo {

using Engine::Vec3;

namespace {
float length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
float jumpHeight(float share) {
    const IngameResourceHolder* holder = IngameResourceHolder::instance();
    if (holder && holder->bulletJumpingCurve) return holder->bulletJumpingCurve(share);
    // Without the shared curve a parabola stands in: 0 at both ends, 0.75 at share 0.25 and its
    // peak of 1 at 0.5.
    return 4.f * share * (1.f - share);
}
} // namespace

void CurveBullet::setData(Character* owner, Vec3 target) {
    CharacterProjectileModel::setData(owner, target);
    startTime = getBattleTime();
    const Vec3 from = owner ? owner->getCenterPoint() : transform()->position();
    flightDistance_ = length(target - from);
    flightTime = speed > 0.f ? flightDistance_ / speed : 0.f;
    lastDelta = {};
    if (Engine::Transform* s = scaler.get()) {
        s->setLocalPosition({});
        s->setLocalRotation({});
    }
}

void CurveBullet::moveStep() {
    // The caller sets the real speed after setData: the flight is planned with it.
    if (speed > 0.f) flightTime = flightDistance_ / speed;
    Engine::Transform* s = scaler.get();
    // Read before the base moves the bullet, so lastDelta holds both the flight and the change of
    // height.
    const Vec3 before = s ? s->position() : Vec3{};
    CharacterProjectileModel::moveStep();
    if (!s) return;
    // A flight without duration counts as finished.
    const float share = flightTime > 0.f ? (getBattleTime() - startTime) / flightTime : 1.f;
    s->setLocalPosition({0, jumpHeight(share), 0});
    lastDelta = s->position() - before;
    // Too short a step has no usable direction, so the picture is left unrotated.
    if (length(lastDelta) > 1e-5f)
        s->setRotation(Engine::Quat::fromZ(std::atan2(lastDelta.y, lastDelta.x) * 57.29578f));
    else
        s->setRotation({});
}

} // namespace Keldo
