#pragma once
#include <functional>
#include <optional>

#include "Game/Core/Enemys/SavedEnemy.h"
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The boss-world fight; the call-back runs once it has closed. Until its own screen is built it shows
// a title and a close button.
class PopupBattleBossWorld : public PopupSingleton<PopupBattleBossWorld> {
public:
    KELDO_POPUP_CLASS(PopupBattleBossWorld)
    PopupBattleBossWorld() = default;

    void setData(int id_, std::function<void()> callBack_);
    void onPopupAction(PopupAction step) override;
    // Keeps the boss of a lost boss-world fight, as values: its battle scene may be gone.
    void setBossEnemyStatus(const SavedEnemy& boss) { bossEnemy = boss; }
    std::optional<SavedEnemy> bossEnemy;

    int id = 0;
    std::function<void()> callBack{};

protected:
    PopupBattleBossWorld(const PopupBattleBossWorld&) = default;
};

} // namespace Keldo
