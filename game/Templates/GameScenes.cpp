#include "Templates/GameScenes.h"

#include "Meta/IapMeta.h"
#include "Meta/YrkIap.h"
#include "Templates/BoardScene.h"
#include "Templates/LobbyScene.h"
#include "Templates/PoolerTemplates.h"
#include "Templates/PopupTemplates.h"
#include "Templates/StartScene.h"
#include "Templates/WidgetTemplates.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/SessionRecorder.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace Keldo {
using namespace Keldo::Engine;

void registerGameScenes() {
    registerPoolerTemplates();
    registerLobbyScene();
    registerWidgetTemplates();
    registerPopupTemplates();
    registerBoardScene();
    SceneManager::registerScene(kStartSceneName, [](Scene& scene) {
        scene.createRoot("InitScript")->addComponent<InitScript>();
        // The purchase grant lives beside the purchase front, which is kept across scene loads,
        // so a payment that completes during a run is still granted.
        GameObject* store = scene.createRoot("YrkIap");
        store->addComponent<YrkIap>();
        store->addComponent<IapMeta>();
        scene.createRoot("CanvasGlobal")->addComponent<CanvasGlobal>();
        GameObject* recorder = scene.createRoot("SessionRecorder");
        recorder->addComponent<SessionRecorder>();
        addLoadingScreen(scene, {store, recorder});
    });
}

} // namespace Keldo
