#pragma once
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace Keldo {

class ItemCurveTransition;
class ObjectPooler;

// How a burst of flying icons looks. A flight keeps the record it was given and reads it as each
// step runs, so a change made while it flies reaches the icons that have not shown up yet.
struct CurveTransitionOption {
    float scale = 1.f;          // local scale of each icon when it shows up
    int spawnCount = 1;         // icons in the burst
    float spawnInterval = 0.05f; // seconds of real time between two icons showing up
    float flightDuration = 1.f;
    float jumpHeight = 0.f;     // 0: no jump and no random turn
    float despawnDelay = 0.1f;  // seconds an icon rests at the target before going back to its pool
    float maxRotation = 0.f;    // degrees
    Engine::Ease ease = Engine::Ease::InQuad;
    std::function<void()> onStart;                           // once per flight
    std::function<void(ItemCurveTransition*)> onIconSpawned; // for each icon as it shows up
};

using CurveTransitionOptionRef = std::shared_ptr<CurveTransitionOption>;

// Bursts of reward icons flying from where a reward came from to the counter that holds it.
//
// A pooled flight: icon i shows up at fromPos spawnInterval x i seconds of real time after the
// call (pulled from the pool; the pending appearances die with the pool's object), jumps with a
// random turn when jumpHeight is not 0, flies flightDuration to toPos, and goes back to its pool
// despawnDelay later. onComplete runs when the last icon lands, before it goes back. A flight of
// no icons (spawnCount 0 or less) completes at once, so a caller waiting on it is never stranded.
class ItemCurveTransitionHelper {
public:
    static constexpr int kMaxScaledSpawnCount = 20;

    // The shared default every counter flies with: 15 icons at 1.5x, all at once, 1.2 s, jump
    // 250, random turn below 360 degrees, back 0.05 s after landing, the collect sound at start.
    static CurveTransitionOptionRef defaultOption();

    // Null option: a new default record (one icon, no jump).
    static void doTransition(ObjectPooler* itemPooler, Engine::Vec3 fromPos, Engine::Vec3 toPos,
                             CurveTransitionOptionRef transitionOption, std::function<void()> onComplete);
    // One given icon that is not pooled: it is destroyed despawnDelay after landing (kept when
    // despawnDelay is below 0), then onComplete runs.
    static void doTransition(ItemCurveTransition* item, Engine::Vec3 fromPos, Engine::Vec3 toPos,
                             CurveTransitionOptionRef transitionOption, std::function<void()> onComplete);

    // A copy of the shared default with min(spawnCount x amount, 20) icons; the shared default
    // itself is left as it is.
    static CurveTransitionOptionRef cloneTransitionByAmount(int amount);

    // Forgets the shared default, so the next use makes it afresh (tests).
    static void resetDefaultOption();
};

} // namespace Keldo
