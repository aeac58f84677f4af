/*
 * Two parts move the camera along x: the tracking sequences slide it toward the centre, and
 * lateUpdate then clamps it to the range that keeps the fighters in view. moveToCenter reads the
 * position afresh at each step, so it builds on the clamp's corrections instead of undoing them.
 */
#include "Game/Accessories/BattleCameraController.h"

#include <algorithm>
#include <cmath>

#include "Game/Core/GcBattle.h"
#include "Game/Core/GcVanto.h"
#include "Helper/BattleSession.h"
#include "Game/Core/Enemys/Enemy.h"
#include "Game/Core/Heroes/HeroBattleToon.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Keldo {

void BattleCameraController::onStart() { startSequence(centerTracking()); }

void BattleCameraController::lateUpdate(float) {
    const GcBattle* battle = GcBattle::instance();
    // The camera found before, while it is still this object's (a cast a frame otherwise).
    Engine::Camera* camera = camera_.get();
    // The owner test also catches a cloned controller, whose copied camera_ can still refer to the
    // camera of its source.
    if (!camera || camera->gameObject() != gameObject() || camera->isDestroyed())
        camera_ = camera = getComponent<Engine::Camera>();
    const HeroBattleToon* hero = battle ? battle->findHeroAtMostRight() : nullptr;
    const Enemy* enemy = battle ? battle->findEnemyAtMostLeft() : nullptr;
    if (!camera || !hero || !enemy) return;
    const float half = camera->worldView().width / 2.f;
    const float hx = hero->gameObject()->transform()->position().x, ex = enemy->gameObject()->transform()->position().x;
    // lo is the leftmost camera x that keeps the enemy inside the right edge. With a half width of
    // 5 and the enemy at 8, lo is 4.2, which puts the right edge at 9.2.
    const float lo = ex - half + kFrontLineMargin;
    // hi is the rightmost x that keeps the front hero inside the left edge: a hero at 2 gives 5.8.
    // A rear hero at 0 would lower it to 4, but it is held at lo, 4.2.
    float hi = hx + half - kFrontLineMargin;
    // The rear of the party stays in view too, as far as the front enemy allows.
    if (const HeroBattleToon* rear = battle->findHeroAtMostLeft())
        hi = std::max(lo, std::min(hi, rear->gameObject()->transform()->position().x + half - kRearMargin));
    Engine::Vec3 p = transform()->position();
    const float x = lo <= hi ? std::clamp(p.x, lo, hi) : (hx + ex) / 2.f;
    if (x == p.x) return;
    p.x = x;
    transform()->setPosition(p);
}

void BattleCameraController::resetCenterTracking() {
    // Stopping first prevents two tracking loops from moving the camera together.
    stopAllSequences();
    startSequence(centerTracking());
}

Engine::Sequence BattleCameraController::centerTracking() {
    co_await Engine::waitSeconds(1.0);
    while (true) {
        // A move can end without waiting at all, so the pause after it is what keeps this loop
        // from spinning.
        co_await moveToCenter();
        GcVanto* gc = GcVanto::instance();
        if (gc) co_await gc->wait(kTrackingPause);
        else co_await Engine::waitSeconds(kTrackingPause);
    }
}

Engine::Sequence BattleCameraController::moveToCenter() {
    const GcBattle* battle = GcBattle::instance();
    // 999 marks that there is no centre to move to.
    const float target = battle ? battle->findCenterBattlePosX() : 999.f;
    if (target == 999.f) co_return;
    const float d = target - transform()->position().x;
    // The budget is travel time, not distance. For a distance of 0.1 it is about 0.167 s; with a
    // dt of 0.1 that takes two steps of 0.06, so the camera travels 0.12.
    float budget = std::abs(d) / kSpeed;
    const float side = d >= 0 ? 1.f : -1.f;
    const auto& tickDelta = BattleSession::deltaTimeGetter();
    const float dt = tickDelta ? tickDelta() : 0.f;
    // Before the clock's first tick there is no step to take.
    if (dt <= 0.f) co_return;
    // Ends only because dt is above zero, as checked above.
    while (budget > 0) {
        Engine::Vec3 p = transform()->position();
        p.x += side * kSpeed * dt;
        transform()->setPosition(p);
        budget -= dt;
        if (GcVanto* gc = GcVanto::instance()) co_await gc->waitWhileBusy();
        else co_await Engine::nextFrame();
    }
}

} // namespace Keldo
