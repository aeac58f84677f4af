#include "Templates/GameScenes.h"

#include "Meta/IapMeta.h"
#include "Meta/PopupQueueMeta.h"
#include "Meta/YrkIap.h"
#include "Templates/PoolerTemplates.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/SessionRecorder.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace Keldo {
namespace {
using namespace Keldo::Engine;

// Shown until the start scene's own screens exist.
class StartPlaceholder : public Component {
public:
    void onEnable() override {
        system_ = Engine::Engine::instance().addSystem(Engine::Engine::Phase::Render, [](float) {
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
        scene.createRoot("YrkIap")->addComponent<YrkIap>();
        scene.createRoot("CanvasGlobal")->addComponent<CanvasGlobal>();
        scene.createRoot("SessionRecorder")->addComponent<SessionRecorder>();
        // The purchase grant and the popup queue belong to the lobby; until it exists they
        // live in the start scene so that a purchase is granted.
        GameObject* meta = scene.createRoot("LobbyMeta");
        meta->addComponent<IapMeta>();
        meta->addComponent<PopupQueueMeta>();
        scene.createRoot("StartPlaceholder")->addComponent<StartPlaceholder>();
    });
}

} // namespace Keldo
