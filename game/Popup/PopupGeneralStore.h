#pragma once
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Button;
}

namespace Keldo {

class IlvBonusCard;
struct BonusCardAsset;

// The village's general store: bonus cards for run coins at their fixed prices; a card is
// buyable when the run coins are at least its price. A purchase closes the store; when the close
// has completed the coins are paid and the card goes to the bonus-card slots (or to the organise
// popup when they are full).
class PopupGeneralStore : public Popup {
public:
    KELDO_POPUP_CLASS(PopupGeneralStore)
    PopupGeneralStore() = default;

    std::vector<Engine::Ref<Engine::Button>> listButtonBuy;
    std::vector<Engine::Ref<IlvBonusCard>> listIlvBonusCard;

    void setData(std::vector<const BonusCardAsset*> listBonusCardAsset_);
    void onClickBuy(int index);
    const std::vector<const BonusCardAsset*>& listBonusCardAsset() const { return list_; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupGeneralStore(const PopupGeneralStore&) = default;

private:
    std::vector<const BonusCardAsset*> list_;
};

class CanvasGlobal;
Popup* showPopupGeneralStore(CanvasGlobal& canvas, std::vector<const BonusCardAsset*> listBonusCardAsset);

} // namespace Keldo
