/*
 * Plays the die's roll and publishes its value. A tap or a direct call enters rollDice, which
 * closes the touch gate, swaps the still face for the animated object and runs a tween whose
 * completion calls showResult. That picks the value, swaps the objects back and raises
 * RollDiceComplete. The code here closes the gate but does not open it again, so the next turn
 * depends on a call to activeRaycatDice(true) from elsewhere.
 */
#include "Game/Core/UiRollingDice.h"

#include "Game/Core/GcVanto.h"
#include "Game/Core/StageMap.h"
#include "Meta/MetaMapDragging.h"
#include "ZorvFoundation/Ui/UiWidthScaler.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Keldo {

using namespace Engine;

void UiRollingDice::onCreate() {
    SingletonBehaviour<UiRollingDice>::onCreate();
    if (diceImage) diceImage->gameObject()->setActive(true);
    if (diceAnimation) diceAnimation->setActive(false);
}

void UiRollingDice::onClickRoll() {
    if (GcVanto* gc = GcVanto::instance()) gc->wait(0.1f, [] { MoveCameraEvent::trigger(); });
    rollDice({});
}

// The die's taps and the map's dragging switch together; either object may be absent.
void UiRollingDice::activeRaycatDice(bool isActive) {
    if (Image* image = diceImage.get()) image->setRaycastTarget(isActive);
    if (MetaMapDragging* dragging = MetaMapDragging::instance()) dragging->setDraggable(isActive);
}

bool UiRollingDice::isRaycastActive() const { return diceImage && diceImage->raycastTarget(); }

void UiRollingDice::rollDice(std::function<void()> onComplete) {
    // Closed first, so that a second tap cannot start another roll during this one.
    activeRaycatDice(false);
    if (diceAnimation) diceAnimation->setActive(true);
    if (diceImage) diceImage->gameObject()->setActive(false);
    rollSequence_.kill(false);
    Transform* die = diceAnimation ? diceAnimation->transform() : nullptr;
    // Without an object to animate the result is shown at once, so the turn still goes on.
    if (!die) {
        showResult(std::move(onComplete));
        return;
    }
    const float y0 = die->localPosition().y;
    const Vec3 s0 = die->localScale();
    Ref<UiRollingDice> self(this);
    rollSequence_ = TweenSequence::create();
    // `append` begins after the step before it and `join` runs beside it: the die rises and grows
    // to 1.4 times its size in 0.4 s, then falls back to y0 and s0 in 0.5 s.
    rollSequence_.append(Tween::localMoveY(die, 700.f * UiWidthScaler::WidthScaleAll(), 0.4f).setEase(Ease::OutQuad))
        .join(Tween::scale(die, s0 * 1.4f, 0.4f).setEase(Ease::OutQuad))
        .append(Tween::localMoveY(die, y0, 0.5f).setEase(Ease::OutBounce))
        .join(Tween::scale(die, s0, 0.5f).setEase(Ease::OutBounce))
        .setLink(this)
        .onComplete([self, onComplete] {
            // The reference is tested because the die may be gone by the time the tween completes.
            if (UiRollingDice* d = self.get()) d->showResult(onComplete);
        });
}

// The sources are tried in order: forced value, test distance, random draw. 0 in manualResult_
// means nothing is forced, and clearing it limits a forced value to one roll.
int UiRollingDice::pickValue() {
    if (manualResult_ >= 1 && manualResult_ <= 6) {
        const int v = manualResult_;
        manualResult_ = 0;
        return v;
    }
    if (manualResult_ != 0) {
        Log::warning("UiRollingDice: a forced value of " + std::to_string(manualResult_) +
                     " is not a face of the die; it is dropped");
        manualResult_ = 0;
    }
    GcVanto* gc = GcVanto::instance();
    if (gc && gc->testTile && gc->stageMap()) {
        int distance = 0;
        // This is a distance in tiles and is not held to 6 here, which is one reason showResult
        // checks the length of the sprite list.
        if (gc->stageMap()->findNextRollingTileWithEvent(gc->tileEventForTest, distance)) return distance;
    }
    // The upper bound is exclusive.
    return Random::range(1, 7);
}

void UiRollingDice::showResult(std::function<void()> onComplete) {
    if (diceImage) diceImage->gameObject()->setActive(true);
    if (diceAnimation) diceAnimation->setActive(false);
    resultValue_ = pickValue();
    // Face 6 is entry 5; a value beyond the list leaves the picture unchanged.
    if (diceImage && resultValue_ - 1 < int(listValueDice.size()))
        diceImage->setSprite(listValueDice[size_t(resultValue_ - 1)]);
    if (GcVanto* gc = GcVanto::instance())
        gc->wait(0.1f, [] { RollDiceComplete::trigger(); });
    else
        RollDiceComplete::trigger();
    ++rollCount_;
    // By now the value and the roll count include this roll. With a run controller,
    // RollDiceComplete is still waiting for its delay at this point.
    if (onComplete) onComplete();
}

} // namespace Keldo
