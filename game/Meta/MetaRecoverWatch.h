#pragma once
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "Helper/TimedRewardId.h"
#include "engine/time/Sequence.h"

namespace Keldo {

// Refills a value from its schedule row for as long as the game runs: unlike the dungeon
// tickets' refill, which ends once full, the watch never ends, so a spend made while the game
// runs is refilled too. (Re)started after start-up, on every focus gain and every return from a
// pause; a restart replaces the running watch, so notices never stack watches. Steps due while
// the game was closed are credited at the restart; steps beyond the cap are consumed, not
// banked, and a value above the cap is never lowered.
template <typename T>
class MetaRecoverWatch : public SingletonBehaviour<T> {
public:
    void onStart() override {
        InitScript* startup = InitScript::instance();
        if (!startup) {
            restartRecovery();
            return;
        }
        startup->waitForInitializationComplete([self = Engine::Ref<T>(static_cast<T*>(this))] {
            if (auto* watch = self.get()) watch->restartRecovery();
        });
    }
    void onApplicationFocus(bool hasFocus) override {
        if (hasFocus) restartRecovery();
    }
    void onApplicationPause(bool paused) override {
        if (!paused) restartRecovery();
    }

    void restartRecovery() {
        if (!isFull()) takePendingSteps();
        this->stopAllSequences();
        if (this->isActiveAndEnabled()) this->startSequence(watch());
    }

protected:
    virtual TimedRewardId timedId() const = 0;
    virtual bool isFull() const = 0;
    // Consumes `steps` of the row and raises the value by them, up to its cap.
    virtual void addSteps(int steps) = 0;

private:
    void takePendingSteps();
    Engine::Sequence watch();
    Engine::Sequence fill();
};

} // namespace Keldo

#include "Helper/GameConstants.h"
#include "Helper/TimedRewardSchedule.h"

namespace Keldo {

template <typename T> void MetaRecoverWatch<T>::takePendingSteps() {
    const TimedRewardSnapshot snapshot = TimedRewardSchedule::getRewardSnapshot(timedId(), false);
    if (snapshot.availableCount > 0) addSteps(snapshot.availableCount);
}

template <typename T> Engine::Sequence MetaRecoverWatch<T>::watch() {
    while (true) {
        co_await Engine::waitSeconds(GameConstants::waitOneSecond);
        if (!isFull()) co_await fill();
    }
}

template <typename T> Engine::Sequence MetaRecoverWatch<T>::fill() {
    while (!isFull()) {
        co_await Engine::waitSeconds(GameConstants::waitOneSecond);
        const TimedRewardSnapshot snapshot = TimedRewardSchedule::getRewardSnapshot(timedId(), false);
        if (snapshot.availableCount > 0)
            addSteps(snapshot.availableCount);
        else
            co_await Engine::waitSeconds(double(snapshot.secondsToNext));
    }
}

} // namespace Keldo
