#pragma once
#include <functional>
#include <utility>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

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

// What both treasure popups share: the chest and its glow, the multiplier, the action they run
// once the reward is paid, and the chest's entrance.
class TreasurePopup : public Popup {
public:
    Engine::Ref<Engine::Transform> box;
    Engine::Ref<Engine::GameObject> vfx;

    void activeEffect();
    int multiplier() const { return multiplier_; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    TreasurePopup() = default;
    TreasurePopup(const TreasurePopup&) = default;

    // Keeps the action and the multiplier, shows the chest without its glow and plays its
    // entrance; once it has landed the glow comes on, the chest goes 0.25 s of run time later,
    // and `landed` runs (not when the popup is gone by then).
    void startChest(std::function<void()> action, int multiplier, std::function<void(TreasurePopup&)> landed);
    // The action, handed out once.
    std::function<void()> takeAction() { return std::exchange(onClosedCallback_, nullptr); }

private:
    std::function<void()> onClosedCallback_;
    int multiplier_ = 1;
};

} // namespace Keldo
