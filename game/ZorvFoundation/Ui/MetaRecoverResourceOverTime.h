#pragma once
#include <algorithm>
#include <cstdint>

#include "Helper/GameConstants.h"
#include "Helper/TimedRewardSchedule.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/time/Sequence.h"

namespace Keldo {

// Refills a stored counter T (a StoredResource that is a TimedValue) one schedule step at a
// time up to its limit, while the game runs and in one go when it comes back to the foreground.
//
// The recovery loop is (re)started by restartRecovery(): once after start-up (when the
// start-up object has finished its initialisation, if there is one), on every focus
// gain and on every return from a pause. It ends by itself when the counter is full; a counter
// spent below full in the foreground refills only after the next restart. At most one loop
// runs: a restart stops the object's sequences first. Steps due beyond the limit are consumed
// and dropped; recovery never lowers a value that other credits raised past the limit.
template <typename T>
class MetaRecoverResourceOverTime : public SingletonBehaviour<MetaRecoverResourceOverTime<T>> {
public:
    T& resourceHelper() const { return *resourceHelper_; }

    void onCreate() override {
        SingletonBehaviour<MetaRecoverResourceOverTime<T>>::onCreate();
        resourceHelper_ = &createResourceHelper();
    }
    // The engine reports no focus gain at start-up. The first restart waits for the start-up
    // work, so the counter and its schedule row are loaded before anything is credited.
    void onStart() override {
        InitScript* startup = InitScript::instance();
        if (!startup) {
            restartRecovery();
            return;
        }
        startup->waitForInitializationComplete([self = Engine::Ref<MetaRecoverResourceOverTime<T>>(this)] {
            if (auto* recoverer = self.get()) recoverer->restartRecovery();
        });
    }
    void onApplicationFocus(bool hasFocus) override {
        if (hasFocus) restartRecovery();
    }
    void onApplicationPause(bool paused) override {
        if (!paused) restartRecovery();
    }

    void restartRecovery() {
        if (!resourceHelper_) return;
        if (!isFull()) collectPendingSteps();
        this->stopAllSequences();
        if (this->isActiveAndEnabled()) this->startSequence(checkToRecover());
    }

    void collectPendingSteps() {
        const TimedRewardSnapshot snapshot = TimedRewardSchedule::getRewardSnapshot(resourceHelper().timedId(), false);
        if (snapshot.availableCount > 0) creditRecovery(snapshot.availableCount);
    }

    void creditRecovery(int steps) {
        if (steps < 1) return;
        T& helper = resourceHelper();
        TimedRewardSchedule::countToNextReward(helper.timedId(), steps);
        const int64_t raised = int64_t(helper.instanceValue) + int64_t(steps) * helper.recoveryAmountPerStep();
        const int64_t capped = std::min<int64_t>(raised, helper.getTimedValueLimit());
        helper.instanceSetValue(int(std::max<int64_t>(capped, helper.instanceValue)), true);
        helper.instanceRefreshUi();
    }

protected:
    virtual T& createResourceHelper() = 0;

private:
    bool isFull() const { return resourceHelper_->isFullTimedValue(); }

    Engine::Sequence checkToRecover() {
        while (true) {
            co_await Engine::waitSeconds(GameConstants::waitOneSecond);
            if (isFull()) co_return;
            co_await recoverTilFull();
        }
    }

    Engine::Sequence recoverTilFull() {
        while (!isFull()) {
            co_await Engine::waitSeconds(GameConstants::waitOneSecond);
            const TimedRewardSnapshot snapshot = TimedRewardSchedule::getRewardSnapshot(resourceHelper().timedId(), false);
            if (snapshot.availableCount > 0)
                creditRecovery(snapshot.availableCount);
            else
                co_await Engine::waitSeconds(double(snapshot.secondsToNext));
        }
    }

    T* resourceHelper_ = nullptr;
};

} // namespace Keldo
