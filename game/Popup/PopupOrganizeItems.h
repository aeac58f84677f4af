#pragma once
#include <functional>
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Button;
}

namespace Keldo {

class IlvBonusCard;
struct BonusCardAsset;

// A bonus card arrives while every slot is full: one cell per slot and the arriving card last.
// Discarding a held card frees its slot and hands the arriving card, with the caller's action, to
// the slots again; discarding the arriving card (also any close without a choice) runs the action
// and gives the die back. Either happens once the popup has closed.
class PopupOrganizeItems : public Popup {
public:
    KELDO_POPUP_CLASS(PopupOrganizeItems)
    PopupOrganizeItems() = default;

    std::vector<Engine::Ref<IlvBonusCard>> listIlvBonusCard;
    std::vector<Engine::Ref<Engine::Button>> listButtonDiscard;

    void setData(const BonusCardAsset* bonusCardReplace_, std::function<void()> action_);
    void onClickDiscard(int index);
    void onClickDiscardReplace();
    void onPopupAction(PopupAction step) override;
    const BonusCardAsset* bonusCardReplace() const { return arriving_; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupOrganizeItems(const PopupOrganizeItems&) = default;

private:
    const BonusCardAsset* arriving_ = nullptr;
    std::function<void()> onComplete_;
    int discard_ = -2; // -2: no choice yet, -1: the arriving card, else the slot
};

class CanvasGlobal;
Popup* showPopupOrganizeItems(CanvasGlobal& canvas, const BonusCardAsset* bonusCardAsset, std::function<void()> action);

} // namespace Keldo
