#pragma once
#include "Game/Core/CharacterProjectileModel.h"

namespace Keldo {

// A bullet whose picture (the `scaler` child) arcs over its straight flight: the picture's
// height is the shared bullet jump curve at the flight's share done, the share being the game
// time since it was handed out over the planned flight time (distance to the target at the
// bullet's own speed, so a caller's speed change re-plans it). The picture points along its arc.
class CurveBullet : public CharacterProjectileModel {
public:
    KELDO_CLONEABLE(CurveBullet)
    CurveBullet() = default;

    float startTime = 0;
    float flightTime = 0;
    Engine::Vec3 lastDelta{};

    void setData(Character* owner, Engine::Vec3 target) override;
    void moveStep() override;

protected:
    CurveBullet(const CurveBullet&) = default;

private:
    float flightDistance_ = 0;
};

} // namespace Keldo
