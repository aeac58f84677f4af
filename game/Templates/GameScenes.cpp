#include "Templates/GameScenes.h"

#include "Meta/IapMeta.h"
#include "Meta/PopupQueueMeta.h"
#include "Meta/YrkIap.h"
#include "Templates/PoolerTemplates.h"
#include "Templates/PopupTemplates.h"
#include "Templates/TicketRecovery.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/SessionRecorder.h"
#include "ZorvFoundation/Utility/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace Keldo {
namespace {
using namespace Keldo::Engine;

// Shown until the start scene's own screens exist.
class StartPlaceholder : public Component {
public:
    void onEnable() override {
        system_ = Keldo::Engine::Engine::instance().addSystem(Keldo::Engine::Engine::Phase::Render, [](float) {
            auto& dl = Keldo::Engine::Engine::instance().drawList();
            dl.fillRect({0, 0, kDesignWidth, kDesignHeight}, Color::rgba8(28, 32, 48));
            dl.text({0, 900, kDesignWidth, 200}, "Keldo", Color::white(), 120);
            dl.text({0, 760, kDesignWidth, 100}, "loading...", Color::rgba8(200, 200, 220), 48);
        });
    }
    void onDisable() override { Keldo::Engine::Engine::instance().removeSystem(system_); }

private:
    int system_ = 0;
};
constexpr int kEffectSources = 4;

SoundBuilderRef soundOf(const char* clip, float volumeScale = 1.f) {
    auto builder = std::make_shared<SoundBuilder>();
    builder->clip = AudioClip::load(clip);
    builder->volumeScale = volumeScale;
    return builder;
}

// The one sound manager, made with the first scene; it keeps itself across scene loads, and a
// later scene's copy would destroy itself.
void createSoundManager(Scene& scene) {
    GameObject* object = scene.createRoot("SoundManager");
    auto source = [object](const std::string& name) {
        return Ref<AudioSource>(GameObject::create(name, object->transform())->addComponent<AudioSource>());
    };
    auto* manager = object->addComponent<SoundManager>();
    if (manager->gameObject()->isDestroyed()) return;
    for (int i = 0; i < kEffectSources; ++i) manager->soundSources.push_back(source("Effect" + std::to_string(i)));
    manager->musicSource = source("Music");
    manager->stoppableSource = source("Stoppable");
    manager->buttonClick = AudioClip::load("button_click");
    manager->resourceCollect = AudioClip::load("resource_collect");
    manager->resultPositive = soundOf("result_positive");
    manager->resultNegative = soundOf("result_negative");
    manager->reward = soundOf("reward");
}
} // namespace

void registerGameScenes() {
    registerPoolerTemplates();
    registerPopupTemplates();
    SceneManager::registerScene(kStartSceneName, [](Scene& scene) {
        scene.createRoot("InitScript")->addComponent<InitScript>();
        createSoundManager(scene);
        // The purchase grant lives beside the purchase front, which is kept across scene loads,
        // so a payment that completes during a run is still granted. The popup queue belongs to
        // the lobby; until it exists it is kept here.
        GameObject* store = scene.createRoot("YrkIap");
        store->addComponent<YrkIap>();
        store->addComponent<IapMeta>();
        store->addComponent<PopupQueueMeta>();
        scene.createRoot("CanvasGlobal")->addComponent<CanvasGlobal>();
        scene.createRoot("SessionRecorder")->addComponent<SessionRecorder>();
        addDungeonTicketRecovery(scene);
        scene.createRoot("StartPlaceholder")->addComponent<StartPlaceholder>();
    });
}

} // namespace Keldo
