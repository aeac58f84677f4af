#include "Popup/PopupBattleBossWorld.h"

#include <utility>

#include "Game/Core/GcBattle.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

void PopupBattleBossWorld::setData(int id_, std::function<void()> callBack_) {
    id = id_;
    callBack = std::move(callBack_);
    fighting_ = false;
    if (!bossEnemy && GcBattle::saveMainEnemy() && GcBattle::saveMainEnemy()->id == id) bossEnemy = GcBattle::saveMainEnemy();
    if (GameObject* old = preview_.get()) destroy(old);
    preview_.reset();
    const std::string path = AssetLoader::pathEnemyPreview(id);
    if (Templates::has(path)) {
        GameObject* made = Templates::instantiate(path, enemyContainer ? enemyContainer.get() : transform());
        made->transform()->setLocalScale({100, 100, 1});
        preview_ = Ref<GameObject>(made);
    }
    if (Text* t = increaseHp.get()) t->setText(bossEnemy ? "The boss still bears your last blows" : "A mighty boss blocks the way");
}

void PopupBattleBossWorld::onClick() {
    if (fighting_ || isClosing()) return;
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
    enemyContainer = map.map(enemyContainer);
    increaseHp = map.map(increaseHp);
    preview_ = map.map(preview_);
}

} // namespace Keldo
