#pragma once
#include <functional>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Text;
}

namespace Keldo {

// The won fight's payout: 80 x (reachedRound + 1) run coins, then 20 x (reachedRound + 1) run
// diamonds, both flown in after the popup has closed; the call-back runs when the diamonds land.
// The back key is ignored.
class PopupBattleVictory : public Popup {
public:
    KELDO_POPUP_CLASS(PopupBattleVictory)
    PopupBattleVictory() = default;

    Engine::Ref<Engine::Text> textCoin;
    Engine::Ref<Engine::Text> textDiamond;

    void setData(std::function<void()> callback_);
    void onClick();
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction step) override;
    int coinReward() const { return coinReward_; }
    int diamondReward() const { return diamondReward_; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupBattleVictory(const PopupBattleVictory&) = default;

private:
    std::function<void()> callback_;
    int coinReward_ = 0;
    int diamondReward_ = 0;
    bool paid_ = false;
};

class CanvasGlobal;
Popup* showPopupVictory(CanvasGlobal& canvas, std::function<void()> callback);

} // namespace Keldo
