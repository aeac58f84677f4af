/*
 * Runs an icon's pop, flight and finish as one coroutine. A tween drives the pop, while the flight
 * is computed by hand frame by frame. The object is looked up again after waits, because it may be
 * destroyed while the sequence is suspended.
 */
#include "ZorvFoundation/Ui/IconPopFlyAnimation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

namespace Keldo {

using namespace Engine;

Sequence IconPopFlyAnimation::IEStartAnimation(Ref<GameObject> object, Vec3 toPos, Vec3 fromPos,
                                               std::function<void()> action) {
    constexpr float kDuration = 1.f;
    if (!object) co_return;
    object->transform()->setLocalScale({0.01f, 0.01f, 0.01f});
    Tween::scale(object->transform(), 1.f, 0.3f).setEase(Ease::OutElastic);
    // The pop takes 0.3 s of this wait, leaving 0.4 s of rest.
    co_await waitSeconds(0.7);
    float elapsed = 0.f;
    while (elapsed < kDuration) {
        GameObject* g = object.get();
        if (!g) co_return;
        elapsed += Time::deltaTime();
        const float t = std::clamp(elapsed / kDuration, 0.f, 1.f);
        // The lift is 0 at both ends and peaks at 5 when t is 0.5.
        const float arc = 5.f * std::sin(std::numbers::pi_v<float> * t);
        g->transform()->setPosition(fromPos + (toPos - fromPos) * t + Vec3{0, arc, 0});
        // Two easings are chained: at t = 0.5, s is 0.5, k about 0.29 and size about 1.12, between
        // 1.5 and 0.2.
        const float s = 3.f * t * t - 2.f * t * t * t;
        const float k = std::clamp(1.f - std::cos(s * std::numbers::pi_v<float> / 2.f), 0.f, 1.f);
        const float size = 1.5f + (0.2f - 1.5f) * k;
        g->transform()->setLocalScale({size, size, size});
        co_await nextFrame();
    }
    if (GameObject* g = object.get()) {
        g->transform()->setPosition(toPos);
        g->transform()->setLocalScale({0, 0, 0});
    }
    if (action) action();
    co_await waitSeconds(0.1);
}

} // namespace Keldo
