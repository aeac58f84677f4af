#pragma once
#include <cstdint>

#include "Helper/TimedValue.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace Keldo {

// The time left to a regenerating value's next step, counted down once a second beside its
// counter. It credits nothing: the counters' refresh restarts it (or hides it) after a credit.
// On reaching zero it looks at the schedule again a second later, so a step that came due
// without a credit yet never leaves the label stuck at zero.
class UiCountdownTimedReward : public Engine::Component {
public:
    KELDO_CLONEABLE(UiCountdownTimedReward)
    UiCountdownTimedReward() = default;

    static constexpr const char* kTimeFormat = "{0:00}:{1:00}:{2:00}";

    // The label; its object is shown or hidden as a whole.
    Engine::Ref<Engine::Text> groupUi;
    // Hide the label while the value is full.
    bool autoHide = false;

    // The value lives as long as the process (a stored counter's instance).
    void init(const TimedValue* timedResourceHelper);
    const TimedValue* timedResourceHelper() const { return timedResourceHelper_; }
    // Without a value: nothing. Else restarts the countdown, or hides the label when full.
    void updateCountdownStatus();

    void onEnable() override;
    void onApplicationFocus(bool hasFocus) override;
    void onApplicationPause(bool paused) override;
    void remapReferences(const Engine::CloneMap& map) override { groupUi = map.map(groupUi); }

protected:
    UiCountdownTimedReward(const UiCountdownTimedReward&) = default;
    void setTimedValue(const TimedValue* value) { timedResourceHelper_ = value; }

private:
    Engine::Sequence recoverCountdown();
    void showText(int64_t secondsLeft);

    const TimedValue* timedResourceHelper_ = nullptr;
};

} // namespace Keldo
