#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenSequence.h"

namespace Keldo::Engine {
class Image;
}

namespace Keldo {

// The board's die: a tap rolls it (a jump and bounce of 0.9 s of engine time), the value is a
// forced one-shot value, the distance to the test switch's tile kind, or a uniform draw from 1
// to 6; 0.1 game seconds after the face shows, RollDiceComplete is raised. `activeRaycatDice`
// is the gate of every turn: the die takes taps only while it is on, and the board's camera
// drag and tile taps follow it.
class UiRollingDice : public SingletonBehaviour<UiRollingDice> {
public:
    KELDO_CLONEABLE(UiRollingDice)
    UiRollingDice() = default;

    Engine::Ref<Engine::GameObject> diceAnimation; // the rolling die; it is also what jumps
    Engine::Ref<Engine::Image> diceImage;          // the still die and the touch target
    std::vector<std::string> listValueDice;        // faces 1 to 6

    void onCreate() override;

    // The die's button: MoveCameraEvent 0.1 game seconds later, and a roll at once.
    void onClickRoll();
    void rollDice(std::function<void()> onComplete);
    void showResult(std::function<void()> onComplete);
    void activeRaycatDice(bool isActive);
    bool isRaycastActive() const;
    // Forces the next roll's value; a value outside 1 to 6 is refused at that roll (cleared, logged).
    void setDiceResultManually(int givenResult) { manualResult_ = givenResult; }
    void resetRollCount() { rollCount_ = 0; }
    void updateRollCount() { ++rollCount_; }

    int resultValue() const { return resultValue_; }
    int rollCount() const { return rollCount_; }
    int manualResult() const { return manualResult_; }
    bool isRolling() const { return rollSequence_.isActive(); }

protected:
    UiRollingDice(const UiRollingDice&) = default;

private:
    int pickValue();

    int resultValue_ = 1;
    int rollCount_ = 0;
    int manualResult_ = 0;
    Engine::TweenSequence rollSequence_;
};

} // namespace Keldo
