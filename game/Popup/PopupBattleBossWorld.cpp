/*
 * Shows a preview of one boss and starts the fight with it. Opening passes through setData, which
 * picks up a boss saved by the battle controller, rebuilds the preview and clears the fight guard.
 * The fight button starts the battle and then closes; the close button only closes. Both ways end
 * in the Closed step, which runs the caller's call-back.
 */
#include "Popup/PopupBattleBossWorld.h"

#include <utility>

#include "Game/Core/GcBattle.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

using namespace Engine;

void PopupBattleBossWorld::setData(int id_, std::function<void()> callBack_) {
    id = id_;
    callBack = std::move(callBack_);
    fighting_ = false;
    // A boss already held is kept; otherwise the saved one is taken only if its id matches the
    // boss being shown.
    if (!bossEnemy && GcBattle::saveMainEnemy() && GcBattle::saveMainEnemy()->id == id) bossEnemy = GcBattle::saveMainEnemy();
    // The popup can be given data more than once, so the previous preview goes first or the models
    // would pile up.
    if (GameObject* old = preview_.get()) destroy(old);
    preview_.reset();
    const std::string path = AssetLoader::pathEnemyPreview(id);
    if (Templates::has(path)) {
        // Without a bound container the preview hangs from the popup itself; without a template
        // there is no preview and the reference stays empty.
        GameObject* made = Templates::instantiate(path, enemyContainer ? enemyContainer.get() : transform());
        made->transform()->setLocalScale({100, 100, 1});
        preview_ = Ref<GameObject>(made);
    }
    if (Text* t = increaseHp.get()) t->setText(bossEnemy ? "The boss still bears your last blows" : "A mighty boss blocks the way");
}

void PopupBattleBossWorld::onClick() {
    if (fighting_ || isClosing()) return;
    // Set before the fight starts, so a second tap cannot start another; setData clears it.
    fighting_ = true;
    GcBattle::startFight(enemyToFight(), {}, true);
    close();
}

void PopupBattleBossWorld::onPopupAction(PopupAction step) {
    // Taken out first: it may open this popup again with a new one.
    if (step == PopupAction::Closed)
        if (auto run = std::exchange(callBack, nullptr)) run();
}
void PopupBattleBossWorld::remapReferences(const Keldo::Engine::CloneMap& map) {
    PopupSingleton<PopupBattleBossWorld>::remapReferences(map);
    // A copied popup starts with references to the source's objects; these lines point them at the
    // clone's own.
    enemyContainer = map.map(enemyContainer);
    increaseHp = map.map(increaseHp);
    preview_ = map.map(preview_);
}

void registerPopupBattleBossWorldLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupBattleBossWorld>(), {.spec = [] {
        return frame("World Boss", {900, 900},
                     {Ui::panel({.id = "enemyContainer", .rect = UiRect::center({300, 300}, {0, 80})}),
                      label("increaseHp", "", UiRect::center({800, 80}, {0, -150})),
                      button("buttonFight", "Fight", UiRect::at({0.5f, 0}, {0, 50}, {340, 130}), "danger"),
                      UiPieces::closeButton()});
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupBattleBossWorld>();
        animate(ui);
        popup->enemyContainer = Ref<Transform>(ui.object("enemyContainer").transform());
        popup->increaseHp = Ref<Text>(&ui.get<Text>("increaseHp"));
        ui.onClick("buttonFight", popup, &PopupBattleBossWorld::onClick);
        ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
    }});
}

Popup* showPopupBattleBossWorld(CanvasGlobal& canvas, int id, std::function<void()> callback) {
    auto* popup = canvas.open<PopupBattleBossWorld>();
    if (popup) popup->setData(id, std::move(callback));
    return popup;
}

} // namespace Keldo
