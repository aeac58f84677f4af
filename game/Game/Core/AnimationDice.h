#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class Animator;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

// A clip and the speed it plays at.
struct ScaledAnimator {
    std::string animationClip; // the animator state of the same name; empty: none
    float timeScale = 1.f;
};

// Plays its clip at diceTimeScale x the clip's own scale. Bound to animation events or controls.
class AnimationDice : public Engine::Component {
public:
    KELDO_CLONEABLE(AnimationDice)
    AnimationDice() = default;

    Engine::Ref<Engine::Animator> animatorModel;
    ScaledAnimator animationAction;
    float diceTimeScale = 1.f;

    void playAnimAction() { playScaledAnimation(animationAction); }
    virtual void setTimeScale(float timeScale) { diceTimeScale = timeScale; }

protected:
    AnimationDice(const AnimationDice&) = default;

private:
    void playScaledAnimation(const ScaledAnimator& clip);
};

// Marks the fight scene's map; no behaviour.
class BattleMap : public Engine::Component {
public:
    KELDO_CLONEABLE(BattleMap)
    BattleMap() = default;

protected:
    BattleMap(const BattleMap&) = default;
};

// An amount that pops up, rises 70 and hides after 0.8 s.
class FloatCollectingText : public Engine::Component {
public:
    KELDO_CLONEABLE(FloatCollectingText)
    FloatCollectingText() = default;

    Engine::Ref<Engine::Text> textAmount;
    void doAnimation(int64_t amount);

protected:
    FloatCollectingText(const FloatCollectingText&) = default;
};

} // namespace Keldo
