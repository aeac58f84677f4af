#pragma once
#include "ZorvFoundation/Ui/TouchDownOneTime.h"
#include "ZorvFoundation/Utility/TutorialItem.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"

#include <functional>
#include <vector>

namespace Keldo {

// A short step tutorial laid over the screen; its root object is a template opened by name.
// It starts when its object is created: step 0 shows after its own delay with a 0.3 s fade; each
// tap after the first 0.7 s of scaled time, with no transition running, hides the current step
// and shows the next one (its delay plus 0.3 s later); a tap on the last step, or a skip button
// on any step, ends it: 0.5 s later the object is destroyed and onTutEndedOrSkipped runs, once.
// The template must give a touch catcher and at least one step; without them nothing starts.
//
// Hooks for subclasses:
//   onStepPreparing(i)  step i was asked to show; still hidden, its delay not yet started
//   onStepShown(i)      step i's object was just switched on at opacity 0 and its fade-in began
//   onStepHidden(i)     step i stopped catching touches and its fade-out began
//   onTutorialEnded()   the ending wait is over and the object is being destroyed; an override
//                       calls the base to keep onTutEndedOrSkipped
// A subclass holding a pauseSerie step advances it with checkToShowNextTut (same guards as a tap).
class TutorialDirector : public Engine::Component {
public:
    KELDO_CLONEABLE(TutorialDirector)
    TutorialDirector() = default;

    Engine::Ref<TouchDownOneTime> touchReceiver;
    std::vector<Engine::Ref<TutorialItem>> tutorialItems;
    // Called once when the tutorial ends, by taps or by skip; may be empty.
    std::function<void()> onTutEndedOrSkipped;
    // Called with the step's index when a tap completes it; may be empty.
    std::function<void(int)> onCompleteAStep;

    int currentIndex = 0;
    bool isTransitioning = false;
    float startTime = 0.f; // scaled seconds

    void onCreate() override;
    void remapReferences(const Engine::CloneMap& map) override;

    virtual void checkToShowNextTut();
    virtual void startTutorial();
    virtual void onStepShown(int index) {}
    virtual void onStepPreparing(int index) {}
    virtual void onStepHidden(int index) {}
    virtual void onTutorialEnded();

    // Shows step index after delay seconds of unscaled time, fading in over duration.
    void showTut(int index, float delay, float duration, std::function<void()> onComplete);
    void hideTut(int index);
    void showNextTut();
    virtual void skipTut();
    Engine::Sequence endTut();

protected:
    TutorialDirector(const TutorialDirector&) = default;

private:
    TutorialItem* item(int index) const;
};

} // namespace Keldo
