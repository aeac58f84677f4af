#pragma once
#include "ZorvFoundation/Ui/UiCountdownTimedReward.h"
#include "ZorvFoundation/Ui/UiResource.h"

namespace Keldo {

// A ticket counter with the countdown to its next regenerated ticket beside it: the countdown
// is handed the ticket store when the counter starts and restarts (or hides) on every refresh.
template <typename T>
class UiResourceTicket : public UiResource<T> {
public:
    Engine::Ref<UiCountdownTimedReward> uiCountDownTimed;

    virtual const TimedValue& timedValue() const = 0;

    void onStart() override {
        if (UiCountdownTimedReward* countdown = uiCountDownTimed.get()) countdown->init(&timedValue());
    }
    void refresh() override {
        UiResource<T>::refresh();
        if (UiCountdownTimedReward* countdown = uiCountDownTimed.get()) countdown->updateCountdownStatus();
    }
    void remapReferences(const Engine::CloneMap& map) override {
        UiResource<T>::remapReferences(map);
        uiCountDownTimed = map.map(uiCountDownTimed);
    }
};

} // namespace Keldo
