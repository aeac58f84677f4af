/*
 * Counts down on the label from one schedule snapshot, taking a second off locally at each step.
 * init, enabling, regained focus and the end of a pause all go through updateCountdownStatus,
 * which takes a fresh snapshot, so time spent away does not leave the label behind.
 */
#include "ZorvFoundation/Ui/UiCountdownTimedReward.h"

#include "Helper/GameConstants.h"
#include "Helper/TimedRewardSchedule.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

void UiCountdownTimedReward::init(const TimedValue* timedResourceHelper) {
    timedResourceHelper_ = timedResourceHelper;
    updateCountdownStatus();
}

void UiCountdownTimedReward::updateCountdownStatus() {
    if (!timedResourceHelper_) return;
    // Ends the running countdown first, so two of them never write the label in turn.
    stopAllSequences();
    Engine::Text* label = groupUi.get();
    if (!timedResourceHelper_->isFullTimedValue()) {
        if (label) label->gameObject()->setActive(true);
        // An inactive component starts nothing here; onEnable repeats the call once it is enabled.
        if (isActiveAndEnabled()) startSequence(recoverCountdown());
    } else if (autoHide && label) {
        label->gameObject()->setActive(false);
    }
}

void UiCountdownTimedReward::onEnable() {
    if (timedResourceHelper_) updateCountdownStatus();
}

void UiCountdownTimedReward::onApplicationFocus(bool hasFocus) {
    if (hasFocus) updateCountdownStatus();
}

void UiCountdownTimedReward::onApplicationPause(bool paused) {
    if (!paused) updateCountdownStatus();
}

void UiCountdownTimedReward::showText(int64_t secondsLeft) {
    if (Engine::Text* label = groupUi.get()) label->setText(StringUtils::formatTimerHours(secondsLeft, kTimeFormat));
}

Engine::Sequence UiCountdownTimedReward::recoverCountdown() {
    int64_t secondsLeft = TimedRewardSchedule::getRewardSnapshot(timedResourceHelper_->timedId(), false).secondsToNext;
    while (true) {
        showText(secondsLeft);
        // From 2 seconds left the label shows 2, 1 and 0, and the schedule is read again one
        // second after the 0, three seconds in all.
        if (secondsLeft <= 0) break;
        co_await Engine::waitSeconds(GameConstants::waitOneSecond);
        --secondsLeft;
    }
    co_await Engine::waitSeconds(GameConstants::waitOneSecond);
    // Restarts this sequence (ending the current one) from a fresh snapshot, or hides the label.
    updateCountdownStatus();
}

} // namespace Keldo
