#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

namespace Keldo {

// The start scene's loading screen and its way into the game.
//
// Frames, in scaled time: at creation the loading screen (rootCanvas's object) is kept across
// the coming scene change; on the first frame the bar is set to 0 and the loader objects are
// switched on, the first at once and each next one 0.1 s after the one before (a 0.1 s wait
// also follows the last); one frame later the bar starts to fill, reaching 1 after
// getLoadingTime() seconds (or at once when IapItemLoadedEvent has arrived), and enterGame()
// runs on that frame.
//
// enterGame() loads, replacing the start scene, the lobby scene when the tutorial has been
// presented, else (the very first start) the board scene at stage 1 with the loading screen
// fading out over 0.5 s; the first-start flag is written once the board scene has loaded, so a
// first start cut short before that starts at the board again. When the start scene is gone the
// loading screen fades out over 0.3 s and is destroyed. A scene that is not registered is logged
// and not loaded: the loading screen stays.
class LoadingScene : public Engine::Component, public IEventListener<IapItemLoadedEvent> {
public:
    KELDO_CLONEABLE(LoadingScene)
    LoadingScene() = default;

    static constexpr float kLoaderInterval = 0.1f;
    static constexpr float kFirstStartFade = 0.5f;
    static constexpr float kLeaveFade = 0.3f;
    static constexpr int kFirstStage = 1;
    static constexpr const char* kConsentKey = "Settings_ConsentAgreed";

    static LoadingScene* instance() { return instance_.get(); }
    // 10 s on iOS, else 5 s; the game is never built for iOS here.
    static float getLoadingTime() { return 5.f; }

    Engine::Ref<Engine::CanvasGroup> rootCanvas;
    Engine::Ref<Engine::Slider> loadingBar;
    std::vector<Engine::Ref<Engine::GameObject>> objectsToLoad;
    bool isIapLoaded = false;

    void enterGame();
    // The consent controls of the scene are bound to these; 1 agreed, 0 denied, saved at once.
    void consentAgreed();
    static void consentDenied();
    // Hands the stored answer to the publisher platform: attribution and personalised adverts
    // start only once consent was agreed; denied or not yet answered, adverts are not personalised.
    // Run when the scene starts and after each answer.
    static void applyConsent();
    void onClickButtonAgreePrivacy() {}

    void OnEvent(IapItemLoadedEvent) override { isIapLoaded = true; }

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void onDestroy() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    LoadingScene(const LoadingScene& other)
        : Engine::Component(other), rootCanvas(other.rootCanvas), loadingBar(other.loadingBar),
          objectsToLoad(other.objectsToLoad) {}

private:
    Engine::Sequence loadObjects();
    static Engine::Sequence markFirstStartOnceLoaded(std::shared_ptr<Engine::SceneLoadOperation> load, std::string scene);
    static bool requestLoad(const std::string& scene, std::shared_ptr<Engine::SceneLoadOperation>* op = nullptr);
    void setBar(float value);

    inline static Engine::Ref<LoadingScene> instance_;
    bool entered_ = false;
};

} // namespace Keldo
