/*
 * Runs the start screen up to the scene change: it applies the stored consent answer, wakes the
 * loader objects one by one, fills the bar and then requests the lobby or the board. The IAP event
 * only raises a flag, which the fill loop reads on its next pass. Work that must outlast the start
 * scene is handed on: recording the first start runs on the InitScript object, and the closing
 * fade is linked to the kept screen.
 */
#include "ZorvFoundation/Ui/LoadingScene.h"

#include "Helper/BattleSession.h"
#include "Helper/QuestProgress.h"
#include "Helper/SettingsStore.h"
#include "ZorvFoundation/Utility/Device.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "engine/core/Log.h"
#include "engine/platform/Publisher.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

namespace Keldo {

void LoadingScene::remapReferences(const Engine::CloneMap& map) {
    rootCanvas = map.map(rootCanvas);
    loadingBar = map.map(loadingBar);
    for (auto& object : objectsToLoad) object = map.map(object);
}

void LoadingScene::onCreate() {
    instance_ = this;
    // Kept over the scene change so that onDestroy can still fade it out once the start scene
    // goes.
    if (rootCanvas) rootCanvas->gameObject()->dontDestroyOnLoad();
}

void LoadingScene::onEnable() { EventBus::AddListener<IapItemLoadedEvent>(this); }

void LoadingScene::onDisable() { EventBus::RemoveListener<IapItemLoadedEvent>(this); }

void LoadingScene::onStart() {
    applyConsent();
    setBar(0.f);
    startSequence(loadObjects());
}

void LoadingScene::setBar(float value) {
    if (loadingBar) loadingBar->setValue(value);
}

Engine::Sequence LoadingScene::loadObjects() {
    for (const auto& object : objectsToLoad) {
        if (object) object->setActive(true);
        co_await Engine::waitSeconds(kLoaderInterval);
    }
    const float loadingTime = getLoadingTime();
    float remaining = loadingTime;
    co_await Engine::nextFrame();
    while (true) {
        remaining -= Engine::Time::deltaTime();
        // With 5 s in total and 3 s remaining this gives 0.4.
        setBar((loadingTime - remaining) / loadingTime);
        if (remaining < 0.f || isIapLoaded) {
            // The last step can overshoot, -0.02 s remaining giving 1.004, and an early IAP event
            // stops short of the end, so the bar is set to exactly 1.
            setBar(1.f);
            enterGame();
            co_return;
        }
        co_await Engine::nextFrame();
    }
}

// Returns false and leaves op untouched when the scene is not registered, so a caller may use the
// operation only after true.
bool LoadingScene::requestLoad(const std::string& scene, std::shared_ptr<Engine::SceneLoadOperation>* op) {
    if (!Engine::SceneManager::hasScene(scene)) {
        Engine::Log::error("LoadingScene: no scene named '" + scene + "' to enter; the loading screen stays");
        return false;
    }
    auto load = Engine::SceneManager::loadScene(scene, Engine::LoadSceneMode::Single);
    if (op) *op = std::move(load);
    return true;
}

void LoadingScene::enterGame() {
    if (entered_) return;
    entered_ = true;
    Device::setScreenOrientation(Device::designOrientation);
    if (SettingsStore::hasPresentedTutorial()) {
        requestLoad(SceneSwitcher::kSceneLobby);
        return;
    }
    // Set before the load is requested, so the stage is in place when the board scene comes up.
    BattleSession::setStageId(kFirstStage);
    QuestProgress::onEnterGame(kFirstStage);
    std::shared_ptr<Engine::SceneLoadOperation> load;
    if (!requestLoad(SceneSwitcher::kSceneBoard, &load)) return;
    // The start scene goes with the load, so the wait runs on the start-up object.
    if (InitScript* host = InitScript::instance())
        host->startSequence(markFirstStartOnceLoaded(load, SceneSwitcher::kSceneBoard));
    else
        Engine::Log::warning("LoadingScene: no start-up object; the first start is not recorded");
    if (rootCanvas) Engine::Tween::fade(rootCanvas.get(), 0.f, kFirstStartFade).setLink(rootCanvas->gameObject());
}

// The parameters are taken by value because the sequence outlives enterGame, whose locals are gone
// when it resumes.
Engine::Sequence LoadingScene::markFirstStartOnceLoaded(std::shared_ptr<Engine::SceneLoadOperation> load, std::string scene) {
    const auto loaded = [load, scene] {
        if (!load->isDone) return false;
        // A finished operation alone is not enough: the scene must also be found by name and
        // report itself loaded.
        Engine::Scene* s = Engine::SceneManager::getSceneByName(scene);
        return s && s->isLoaded();
    };
    co_await Engine::waitUntil(loaded);
    SettingsStore::setPresentedTutorial();
}

void LoadingScene::onDestroy() {
    // A newer instance that has taken the slot keeps it.
    if (instance_ == this) instance_.reset();
    Engine::CanvasGroup* screen = rootCanvas.get();
    if (!screen || screen->isDestroyed()) return;
    Engine::Ref<Engine::GameObject> object(screen->gameObject());
    // Linked to the screen's object, not to this component's, which is being destroyed.
    Engine::Tween::fade(screen, 0.f, kLeaveFade).setLink(screen->gameObject()).onComplete([object] {
        if (object) Engine::destroy(object.get());
    });
}

void LoadingScene::consentAgreed() {
    Engine::PlainSettings::setInt(kConsentKey, 1);
    Engine::PlainSettings::save();
    applyConsent();
}

void LoadingScene::consentDenied() {
    Engine::PlainSettings::setInt(kConsentKey, 0);
    Engine::PlainSettings::save();
    applyConsent();
}

void LoadingScene::applyConsent() {
    const int answer = Engine::PlainSettings::getInt(kConsentKey, -1);
    // -1 stands for no answer yet: no consent value is passed on, and only personalised adverts
    // are turned off.
    if (answer < 0) {
        Engine::Publisher::setPersonalisedAds(false);
        return;
    }
    const bool agreed = answer == 1;
    Engine::Publisher::setConsent(agreed);
    // This runs at start and again after each answer, so the check keeps attribution from being
    // started twice.
    if (agreed && !Engine::Publisher::isAttributionStarted()) Engine::Publisher::startAttribution();
    Engine::Publisher::setPersonalisedAds(agreed);
}

} // namespace Keldo
