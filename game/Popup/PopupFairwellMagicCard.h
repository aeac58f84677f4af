#pragma once
#include <memory>
#include <string>
#include <vector>

#include "AssetData/BattleEnums.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Button;
}

namespace Keldo {

class ILvMagicCard;
class RMagicCard;

// A new magic card arrives while six are held: release one of the held cards (the new one takes
// its place) or the new card itself. The released card's grade pays run diamonds when the popup
// has closed: 10, 20, 40, 80 for Common to Legendary, 500 for any other grade. The back key is
// ignored.
class PopupFairwellMagicCard : public Popup {
public:
    KELDO_POPUP_CLASS(PopupFairwellMagicCard)
    PopupFairwellMagicCard() = default;

    Engine::Ref<Engine::Transform> layoutSpawnListCurrentMagicCard;
    Engine::Ref<Engine::Transform> layoutSpawnPurchasingMagicCard;
    std::vector<Engine::Ref<Engine::Button>> listButton;
    std::string cardTemplate;

    void setData(RMagicCard* newCardStarHolder_);
    void onClickButtonRelease(int index);
    void onClickButtonReleasePurchasingHero();
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction step) override;
    static int getPriceDiamond(Grade grade);
    void remapReferences(const Engine::CloneMap& map) override;

    const std::shared_ptr<RMagicCard>& newCard() const { return newCard_; }

protected:
    PopupFairwellMagicCard(const PopupFairwellMagicCard&) = default;

private:
    std::shared_ptr<RMagicCard> newCard_;
    std::vector<std::shared_ptr<RMagicCard>> held_;
    std::vector<Engine::Ref<ILvMagicCard>> cells_;
    std::shared_ptr<RMagicCard> released_;
};

class CanvasGlobal;
Popup* showPopupFairwellMagicCard(CanvasGlobal& canvas, RMagicCard* cardStarHolder);

} // namespace Keldo
