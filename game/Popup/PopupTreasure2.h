#pragma once
#include <functional>

#include "Popup/TreasureChest.h"

namespace Keldo {

// The second treasure: three draws, each coins (60 %) or diamonds (40 %); the coin draws pay
// (reachedRound x 170 + 170) x multiplier each, the diamond draws (reachedRound x 25 + 25) x
// multiplier each, in run currency. The chest rises, opens and the popup closes while the
// reward runs on the run controller; the action runs once the reward has been paid. A close
// before the chest opened (the back key) still pays the reward once and runs the action once.
class PopupTreasure2 : public TreasurePopup {
public:
    KELDO_POPUP_CLASS(PopupTreasure2)
    PopupTreasure2() = default;

    void setData(std::function<void()> action_, int multiplier_);
    void openReward(std::function<void()> action_);
    void onPopupAction(PopupAction step) override;

    int coinDraws() const { return coinDraws_; }
    int diamondDraws() const { return diamondDraws_; }
    // One draw: coins when a uniform value in [0, 1] exceeds 0.4.
    static bool drawIsCoin();

protected:
    PopupTreasure2(const PopupTreasure2&) = default;

private:
    int coinDraws_ = 0;
    int diamondDraws_ = 0;
    bool opened_ = false;
};

class CanvasGlobal;
Popup* showPopupTreasure2(CanvasGlobal& canvas, std::function<void()> onComplete, int multiplier);

} // namespace Keldo
