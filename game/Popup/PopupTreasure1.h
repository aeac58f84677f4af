#pragma once
#include <functional>

#include "Popup/TreasureChest.h"

namespace Keldo {

// The first treasure: a chest of (reachedRound x 170 + 170) x multiplier run coins. The chest
// rises, opens and the popup closes itself; the coins fly when it has closed and the action
// runs when they land. However the popup closes (also by the back key before the chest opened)
// the coins are paid once and the action runs once.
class PopupTreasure1 : public TreasurePopup {
public:
    KELDO_POPUP_CLASS(PopupTreasure1)
    PopupTreasure1() = default;

    void setData(std::function<void()> action_, int multiplier_);
    void openReward(std::function<void()> action_);
    void onPopupAction(PopupAction step) override;

protected:
    PopupTreasure1(const PopupTreasure1&) = default;

private:
    bool paid_ = false;
};

class CanvasGlobal;
Popup* showPopupTreasure1(CanvasGlobal& canvas, std::function<void()> onComplete, int multiplier);

} // namespace Keldo
