#include "Popup/PopupOrganizeItems.h"

#include <utility>

#include "Helper/RewardOrigin.h"
#include "AssetData/BonusCardAsset.h"
#include "Game/Accessories/UiInGameHole.h"
#include "Popup/IlvBonusCard.h"
#include "Popup/RunPopupSupport.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Keldo {

using namespace Engine;

void PopupOrganizeItems::setData(const BonusCardAsset* bonusCardReplace_, std::function<void()> action_) {
    arriving_ = bonusCardReplace_;
    onComplete_ = std::move(action_);
    discard_ = -2;
    UiInGameHole* hole = UiInGameHole::instance();
    const size_t slots = hole ? hole->listHoleItem.size() : 0;
    for (size_t i = 0; i < listIlvBonusCard.size(); ++i) {
        IlvBonusCard* cell = listIlvBonusCard[i].get();
        if (!cell) continue;
        const bool last = i + 1 == listIlvBonusCard.size();
        const BonusCardAsset* shown = last ? arriving_ : i < slots && hole->listHoleItem[i] ? hole->listHoleItem[i]->bonusCardAsset() : nullptr;
        cell->setData(shown);
        if (i < listButtonDiscard.size())
            if (Button* b = listButtonDiscard[i].get()) b->gameObject()->setActive(shown != nullptr);
    }
}

void PopupOrganizeItems::onClickDiscard(int index) {
    if (isClosing() || discard_ != -2 || index < 0) return;
    discard_ = index;
    close();
}

void PopupOrganizeItems::onClickDiscardReplace() {
    if (isClosing() || discard_ != -2) return;
    discard_ = -1;
    close();
}

void PopupOrganizeItems::onPopupAction(PopupAction step) {
    if (step != PopupAction::Closed) return;
    std::function<void()> action = std::exchange(onComplete_, nullptr);
    UiInGameHole* hole = UiInGameHole::instance();
    const int slot = discard_;
    if (slot >= 0 && hole && slot < int(hole->listHoleItem.size()) && hole->listHoleItem[size_t(slot)]) {
        hole->removeILv(hole->listHoleItem[size_t(slot)]->bonusCardAsset());
        OnPurchaseBonusCard::trigger(const_cast<BonusCardAsset*>(arriving_), std::move(action), true, RewardOrigin::of(transform()));
        return;
    }
    if (action) action();
    RunPopupSupport::dieOn();
}

void PopupOrganizeItems::remapReferences(const Engine::CloneMap& map) {
    Popup::remapReferences(map);
    for (auto& r : listIlvBonusCard) r = map.map(r);
    for (auto& r : listButtonDiscard) r = map.map(r);
}

} // namespace Keldo
