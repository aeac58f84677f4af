#include "Templates/LobbyScene.h"

#include "Meta/MetaShowMythicSaleOnFail.h"
#include "Meta/PopupQueueMeta.h"
#include "Meta/ShowingRatingMeta.h"
#include "Meta/StartupPopupQueuingMeta.h"
#include "Templates/ShopTemplates.h"
#include "ZorvFoundation/Ui/CanvasLocal.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiBuilders.h"

namespace Keldo {

using namespace Engine;

namespace {
UiNode lobbyCanvasSpec() {
    return Ui::canvas(
        {.id = "CanvasLocal",
         .children = {Ui::image({.id = "background", .rect = UiRect::fill(), .color = Color::rgba8(36, 52, 70)}),
                      Ui::text({.id = "title", .rect = UiRect::top(200, 160), .text = "Lobby", .style = "title", .fontSize = 96.f}),
                      // Catches the scene's touches while a popup is open; off otherwise.
                      Ui::image({.id = "raycastBlocker", .rect = UiRect::fill(), .active = false, .color = Color{0, 0, 0, 0}})}});
}

void buildLobbyScene(Scene& scene) {
    GameObject* canvas = scene.addRoot(buildUi(lobbyCanvasSpec()));
    UiBindings ui(*canvas, "CanvasLocal");
    auto* local = canvas->addComponent<CanvasLocal>();
    local->raycastBlocker = &ui.object("raycastBlocker");
    addShopOffers(*canvas);
    GameObject* queue = scene.createRoot("PopupQueueMeta");
    queue->addComponent<PopupQueueMeta>();
    // Feeders in the order their popups come when several are due at once.
    queue->addComponent<StartupPopupQueuingMeta>();
    queue->addComponent<ShowingRatingMeta>();
    queue->addComponent<MetaShowMythicSaleOnFail>();
}
} // namespace

void registerLobbyScene() { SceneManager::registerScene(SceneSwitcher::kSceneLobby, buildLobbyScene); }

} // namespace Keldo
