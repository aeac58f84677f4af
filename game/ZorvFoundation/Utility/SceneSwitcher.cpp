/*
 * Runs each faded switch as one sequence: fadeAround moves the overlay's opacity and calls a
 * closure once at full cover, and that closure does the scene work. The public methods pick the
 * overlay, build the closure and hand both to the start-up object. An unfaded switch needs neither
 * overlay nor start-up object.
 */
#include "ZorvFoundation/Utility/SceneSwitcher.h"

#include "Game/Core/IngameResourceHolder.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace Keldo {

using Engine::CanvasGroup;
using Engine::LoadSceneMode;
using Engine::Ref;

namespace {

// Without a canvas the result is an empty reference, which the helpers below accept, so the switch
// still goes through, only without a visible cover.
Ref<CanvasGroup> overlayFor(const std::string& scene) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas) return {};
    return scene == SceneSwitcher::kSceneFight ? canvas->loadingSceneBattle : canvas->groupSceneTransition;
}

// The overlay may be gone (the canvas torn down); the timing and the work at full cover still run.
void setAlpha(const Ref<CanvasGroup>& group, float alpha) {
    if (group) group->setAlpha(alpha);
}

void showInFront(const Ref<CanvasGroup>& group) {
    if (!group) return;
    // Opacity is cleared before the object is activated, so a value left from an earlier fade is
    // not shown.
    group->setAlpha(0.f);
    group->transform()->setAsLastSibling();
    group->gameObject()->setActive(true);
}

void hide(const Ref<CanvasGroup>& group) {
    if (group) group->gameObject()->setActive(false);
}

// The group and the call-back are taken by value because the sequence outlives the call that made
// it; references would dangle after the first wait.
Engine::Sequence fadeAround(Ref<CanvasGroup> group, float fadeInDuration, float stayDuration, float fadeOutDuration,
                            std::function<void()> atFullCover) {
    showInFront(group);
    float timer = 0.f;
    // At 0.2 s a frame and a fade-in of 0.5 the steps are 0.4, 0.8 and 1.2, and the line after the
    // loop settles the opacity at exactly 1. A duration of 0 skips the loop, and with it the
    // division.
    while (timer < fadeInDuration) {
        timer += Engine::Time::deltaTime();
        setAlpha(group, timer / fadeInDuration);
        co_await Engine::nextFrame();
    }
    setAlpha(group, 1.f);
    if (atFullCover) atFullCover();
    co_await Engine::waitSeconds(stayDuration);
    timer = fadeOutDuration;
    while (timer > 0.f) {
        timer -= Engine::Time::deltaTime();
        setAlpha(group, timer / fadeOutDuration);
        co_await Engine::nextFrame();
    }
    hide(group);
}

// When there is no start-up object, the switch is dropped along with its call-back and its load;
// the caller gets no sign of it but the logged warning.
void runOnStartupObject(Engine::Sequence sequence) {
    InitScript* host = InitScript::instance();
    if (!host) {
        Engine::Log::warning("a scene switch was dropped: there is no start-up object to run it");
        return;
    }
    host->startSequence(std::move(sequence));
}

} // namespace

void SceneSwitcher::performSceneTransition(const std::string& scene, LoadSceneMode loadSceneMode, bool withFade,
                                           float fadeInDuration, float stayDuration, float fadeOutDuration,
                                           std::function<void()> onSwitch) {
    if (!withFade) {
        if (onSwitch) onSwitch();
        Engine::SceneManager::loadScene(scene, loadSceneMode);
        return;
    }
    // The scene name is copied into the closure, since the caller's string may be gone by the time
    // full cover is reached. The call-back comes before the load request, as in the unfaded
    // branch.
    auto switchScene = [scene, loadSceneMode, onSwitch = std::move(onSwitch)] {
        if (onSwitch) onSwitch();
        Engine::SceneManager::loadScene(scene, loadSceneMode);
    };
    runOnStartupObject(fadeAround(overlayFor(scene), fadeInDuration, stayDuration, fadeOutDuration, switchScene));
}

void SceneSwitcher::performSceneTransition2(const std::string& scene, LoadSceneMode loadSceneMode,
                                            std::function<void()> onSwitch) {
    performSceneTransition(scene, loadSceneMode, true, kFadeInDuration, kStayDuration, kFadeOutDuration,
                           std::move(onSwitch));
}

void SceneSwitcher::backActiveToScene(const std::string& sceneActive, const std::string& sceneClear,
                                      std::function<void()> onSwitch) {
    // The resource holder is looked up at full cover, not when the return is asked for. onSwitch
    // comes last, so it finds the roots shown and the active scene already changed.
    auto returnToBoard = [sceneActive, sceneClear, onSwitch = std::move(onSwitch)] {
        Engine::SceneManager::unloadScene(sceneClear);
        IngameResourceHolder* holder = IngameResourceHolder::instance();
        activateSceneRoots(sceneActive, true, holder ? &holder->rootName : nullptr);
        changedActiveScene(sceneActive);
        if (onSwitch) onSwitch();
    };
    CanvasGlobal* canvas = CanvasGlobal::instance();
    runOnStartupObject(fadeAround(canvas ? canvas->groupSceneTransition : Ref<CanvasGroup>(), kFadeInDuration,
                                  kStayDuration, kFadeOutDuration, returnToBoard));
}

void SceneSwitcher::changedActiveScene(const std::string& sceneName) {
    if (Engine::Scene* scene = Engine::SceneManager::getSceneByName(sceneName))
        Engine::SceneManager::setActiveScene(scene);
}

void SceneSwitcher::activateSceneRoots(const std::string& sceneName, bool isActive,
                                       const std::vector<std::string>* rootNames) {
    Engine::Scene* scene = Engine::SceneManager::getSceneByName(sceneName);
    if (!scene) return;
    // A null list and an empty one mean the same, so a holder that names no roots brings back the
    // whole scene. A listed name that matches no root is passed over.
    const bool all = !rootNames || rootNames->empty();
    for (Engine::GameObject* root : scene->rootObjects()) {
        if (all || std::find(rootNames->begin(), rootNames->end(), root->name()) != rootNames->end())
            root->setActive(isActive);
    }
}

} // namespace Keldo
