/*
 * Leads a player through tutorial steps, driven by taps and tweens. Creation leads to
 * startTutorial, which shows step 0; a tap goes through checkToShowNextTut to hideTut and
 * showNextTut, which calls showTut again, until the last step or a skip starts endTut.
 * currentIndex names the current step, and isTransitioning blocks taps from the moment a show is
 * requested until its fade ends. Delayed work reaches the steps through references that are
 * checked again when it runs.
 */
#include "ZorvFoundation/Utility/TutorialDirector.h"

#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace Keldo {

using Engine::Tween;

namespace {
// Also added to the next step's delay, so the old step has time to fade out before the new one
// appears.
constexpr float kFadeSeconds = 0.3f;
constexpr float kTapGuardSeconds = 0.7f;
// Longer than the fade, so the last step can finish fading before the object is destroyed.
constexpr float kEndWaitSeconds = 0.5f;
} // namespace

void TutorialDirector::onCreate() { startTutorial(); }

void TutorialDirector::remapReferences(const Engine::CloneMap& map) {
    touchReceiver = map.map(touchReceiver);
    for (auto& step : tutorialItems) step = map.map(step);
}

// Gives null for an index out of range as well as for an empty reference, so callers need only one
// check.
TutorialItem* TutorialDirector::item(int index) const {
    if (index < 0 || index >= int(tutorialItems.size())) return nullptr;
    return tutorialItems[size_t(index)].get();
}

void TutorialDirector::startTutorial() {
    if (!touchReceiver || !item(0)) {
        Engine::Log::error("TutorialDirector '" + name() + "': the template lacks its touch catcher or its first step");
        return;
    }
    startTime = float(Engine::Time::time());
    touchReceiver->onTouchDown = [this] { checkToShowNextTut(); };
    showTut(0, item(0)->delay, kFadeSeconds, nullptr);
    for (const auto& step : tutorialItems)
        if (step && step->buttonSkip) step->buttonSkip->onClick.addListener([this] { skipTut(); });
    EventBus::TriggerEvent(IngameTutorialEvent{TutorialEventAction::Open});
}

void TutorialDirector::showTut(int index, float delay, float duration, std::function<void()> onComplete) {
    TutorialItem* step = item(index);
    if (!step) return;
    onStepPreparing(index);
    isTransitioning = true;
    Engine::Ref<TutorialItem> stepRef(step);
    auto show = [this, index, duration, stepRef, onComplete = std::move(onComplete)] {
        TutorialItem* shown = stepRef.get();
        if (!shown) return;
        shown->gameObject()->setActive(true);
        auto afterFade = [this, stepRef, onComplete] {
            const TutorialItem* faded = stepRef.get();
            // A pauseSerie step switches the catcher off only once its fade is over; until then
            // isTransitioning rejects the taps it catches.
            if (touchReceiver) touchReceiver->setInteractable(!(faded && faded->pauseSerie));
            isTransitioning = false;
            if (onComplete) onComplete();
        };
        if (Engine::CanvasGroup* group = shown->canvasGroup.get()) {
            group->setAlpha(0.f);
            Tween::fade(group, 1.f, duration).onComplete(std::move(afterFade));
        } else {
            // Without a group nothing fades: the step is visible at once, but the transition still
            // lasts for duration.
            Tween::delayedCall(duration, std::move(afterFade)).setLink(gameObject());
        }
        onStepShown(index);
    };
    // The id lets hideTut cancel a show whose delay is still running.
    Tween::delayedCall(delay, std::move(show), Engine::TimeMode::Unscaled).setLink(gameObject()).setId(Engine::TweenId(step->gameObject()));
}

void TutorialDirector::hideTut(int index) {
    TutorialItem* step = item(index);
    if (!step) return;
    Engine::TweenManager::kill(Engine::TweenId(step->gameObject()));
    const float duration = step->instantFadeOut ? 0.f : kFadeSeconds;
    Engine::Ref<Engine::GameObject> stepObject(step->gameObject());
    auto switchOff = [stepObject] {
        if (Engine::GameObject* g = stepObject.get()) g->setActive(false);
    };
    if (Engine::CanvasGroup* group = step->canvasGroup.get()) {
        group->setBlocksRaycasts(false);
        Tween::fade(group, 0.f, duration).onComplete(std::move(switchOff));
    } else {
        Tween::delayedCall(duration, std::move(switchOff)).setLink(gameObject());
    }
    onStepHidden(index);
}

void TutorialDirector::checkToShowNextTut() {
    if (!(float(Engine::Time::time()) - startTime > kTapGuardSeconds) || isTransitioning) return;
    // Set before the hooks and callbacks below run, so a nested call returns at the guard. On the
    // last step it stays set, and later taps cannot start a second ending.
    isTransitioning = true;
    hideTut(currentIndex);
    if (onCompleteAStep) onCompleteAStep(currentIndex);
    if (currentIndex >= int(tutorialItems.size()) - 1) {
        startSequence(endTut());
        return;
    }
    if (touchReceiver) touchReceiver->setInteractable(true);
    showNextTut();
}

void TutorialDirector::showNextTut() {
    const TutorialItem* previous = item(currentIndex);
    ++currentIndex;
    // After an instantFadeOut step the next one's own delay is ignored too. Otherwise a next step
    // with a delay of 0.5 waits 0.5 + 0.3 = 0.8 s.
    if (previous && previous->instantFadeOut) {
        showTut(currentIndex, 0.f, 0.f, nullptr);
        return;
    }
    const TutorialItem* next = item(currentIndex);
    showTut(currentIndex, (next ? next->delay : 0.f) + kFadeSeconds, kFadeSeconds, nullptr);
}

// Does not look at isTransitioning, so a skip also works in the middle of a transition, and
// onCompleteAStep is not called for the skipped step.
void TutorialDirector::skipTut() {
    hideTut(currentIndex);
    startSequence(endTut());
}

Engine::Sequence TutorialDirector::endTut() {
    co_await Engine::waitSeconds(kEndWaitSeconds);
    // Destroying stops every other ending sequence, so the call-back runs once.
    Engine::destroy(gameObject());
    onTutorialEnded();
}

void TutorialDirector::onTutorialEnded() {
    if (onTutEndedOrSkipped) onTutEndedOrSkipped();
}

} // namespace Keldo
