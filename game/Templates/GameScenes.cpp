#include "Templates/GameScenes.h"

#include "Meta/IapMeta.h"
#include "Meta/PopupQueueMeta.h"
#include "Meta/YrkIap.h"
#include "Templates/PoolerTemplates.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/SessionRecorder.h"

#include "engine/core/DesignSize.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace Keldo {
namespace {
using namespace Keldo::Engine;

// Shown until the start scene's own screens exist.
class StartPlaceholder : public Component {
public:
    void onEnable() override {
        system_ = Engine::Engine::instance().addSystem(Engine::Engine::Phase::Render, Engine::Engine::Order::Backdrop, [](float) {
            auto& dl = Engine::Engine::instance().drawList();
            dl.fillRect({0, 0, kDesignWidth, kDesignHeight}, Color::rgba8(28, 32, 48));
            dl.text({0, 900, kDesignWidth, 200}, "Keldo", Color::white(), 120);
            dl.text({0, 760, kDesignWidth, 100}, "loading...", Color::rgba8(200, 200, 220), 48);
        });
    }
    void onDisable() override { Engine::Engine::instance().removeSystem(system_); }

private:
    int system_ = 0;
};
} // namespace

void registerGameScenes() {
    registerPoolerTemplates();
    SceneManager::registerScene(kStartSceneName, [](Scene& scene) {
        scene.createRoot("InitScript")->addComponent<InitScript>();
        // The purchase grant lives beside the purchase front, which is kept across scene loads,
        // so a payment that completes during a run is still granted. The popup queue belongs to
        // the lobby; until it exists it is kept here.
        GameObject* store = scene.createRoot("YrkIap");
        store->addComponent<YrkIap>();
        store->addComponent<IapMeta>();
        store->addComponent<PopupQueueMeta>();
        scene.createRoot("CanvasGlobal")->addComponent<CanvasGlobal>();
        scene.createRoot("SessionRecorder")->addComponent<SessionRecorder>();
        scene.createRoot("StartPlaceholder")->addComponent<StartPlaceholder>();
    });
}

} // namespace Keldo
