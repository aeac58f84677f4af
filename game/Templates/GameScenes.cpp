/*
 * Registers the game's templates and scenes, and says how the start scene is filled.
 * registerGameScenes calls the registration of each area in turn, then gives the engine a lambda
 * that creates the start scene's root objects, among them the sound manager with its audio
 * sources.
 */
#include "Templates/GameScenes.h"

#include "Meta/IapMeta.h"
#include "Meta/IngamePausingTracker.h"
#include "Meta/YrkIap.h"
#include "Templates/BoardScene.h"
#include "Templates/LobbyScene.h"
#include "Templates/PoolerTemplates.h"
#include "Templates/PopupTemplates.h"
#include "Templates/StartScene.h"
#include "Templates/TicketRecovery.h"
#include "Templates/WidgetTemplates.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/SessionRecorder.h"
#include "ZorvFoundation/Utility/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include "engine/core/DesignSize.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace Keldo {
using namespace Keldo::Engine;

namespace {
// The number of effect sources under the sound manager: they are named "Effect0" to "Effect3".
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
    // Makes a named child with an AudioSource. It runs after the check below, so a surplus manager
    // gets no children.
    auto source = [object](const std::string& name) {
        return Ref<AudioSource>(GameObject::create(name, object->transform())->addComponent<AudioSource>());
    };
    auto* manager = object->addComponent<SoundManager>();
    // A surplus copy is already marked destroyed when addComponent returns; leaving here spares it
    // the sources and clips.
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

// Keeps no flag of its own: a second call runs every line again, so each function called here has
// to bear repetition.
void registerGameScenes() {
    registerPoolerTemplates();
    registerLobbyScene();
    registerWidgetTemplates();
    registerPopupTemplates();
    registerBoardScene();
    SceneManager::registerScene(kStartSceneName, [](Scene& scene) {
        scene.createRoot("InitScript")->addComponent<InitScript>();
        createSoundManager(scene);
        // The purchase grant lives beside the purchase front, which is kept across scene loads,
        // so a payment that completes during a run is still granted.
        GameObject* store = scene.createRoot("YrkIap");
        // Purchase front, grant and pausing tracker share one object, so they live and end
        // together.
        store->addComponent<YrkIap>();
        store->addComponent<IapMeta>();
        store->addComponent<IngamePausingTracker>();
        scene.createRoot("CanvasGlobal")->addComponent<CanvasGlobal>();
        GameObject* recorder = scene.createRoot("SessionRecorder");
        recorder->addComponent<SessionRecorder>();
        addDungeonTicketRecovery(scene);
        addResourceRecovery(scene);
        addLoadingScreen(scene, {store, recorder});
    });
}

} // namespace Keldo
