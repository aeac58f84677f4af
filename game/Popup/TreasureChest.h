#pragma once
#include <functional>

namespace Keldo::Engine {
class Component;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {

// What both treasure chests share: the chest's entrance and the run-time waits.
namespace TreasureChest {
// Scale 0 -> 0.8 in 0.25 s while rising 120 units in 0.2 s, then back down in 0.3 s; `onEnd`
// runs when it has landed (0.5 s). The tweens die with `host`.
void playEntrance(Engine::Transform* box, Engine::Component* host, std::function<void()> onEnd);
// After `seconds` of run time (engine time on `host` outside a run).
void afterRunSeconds(float seconds, Engine::Component* host, std::function<void()> action);
// (reachedRound x 170 + 170) x multiplier and (reachedRound x 25 + 25) x multiplier.
int coinsPerDraw(int multiplier);
int diamondsPerDraw(int multiplier);
} // namespace TreasureChest

} // namespace Keldo
