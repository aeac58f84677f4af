#pragma once
#include <functional>
#include <optional>

#include "Game/Core/Enemys/SavedEnemy.h"
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo::Engine {
class Text;
}

namespace Keldo {

// The world-boss tile: shows the boss of `id` and fights it. The first fight meets the boss from
// its data; after a lost fight the boss kept by the fight controller (with the damage it took)
// is fought again. The call-back runs once it has closed.
class PopupBattleBossWorld : public PopupSingleton<PopupBattleBossWorld> {
public:
    KELDO_POPUP_CLASS(PopupBattleBossWorld)
    PopupBattleBossWorld() = default;

    Engine::Ref<Engine::Transform> enemyContainer;
    Engine::Ref<Engine::Text> increaseHp;

    void setData(int id_, std::function<void()> callBack_);
    void onClick();
    void onPopupAction(PopupAction step) override;
    // Keeps the boss of a lost boss-world fight, as values: its battle scene may be gone.
    void setBossEnemyStatus(const SavedEnemy& boss) { bossEnemy = boss; }
    std::optional<SavedEnemy> bossEnemy;
    // The enemy the fight button starts: the kept boss, else the boss of `id`.
    int enemyToFight() const { return bossEnemy ? bossEnemy->id : id; }

    int id = 0;
    std::function<void()> callBack{};

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupBattleBossWorld(const PopupBattleBossWorld&) = default;

private:
    Engine::Ref<Engine::GameObject> preview_;
    bool fighting_ = false;
};

class CanvasGlobal;
Popup* showPopupBattleBossWorld(CanvasGlobal& canvas, int id, std::function<void()> callback);

} // namespace Keldo
