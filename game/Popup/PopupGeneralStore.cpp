#include "Popup/PopupGeneralStore.h"

#include <utility>

#include "AssetData/BonusCardAsset.h"
#include "Game/Core/PlayerMain.h"
#include "Helper/BonusCardRules.h"
#include "Popup/IlvBonusCard.h"
#include "Popup/RunPopupSupport.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "engine/ui/Button.h"

namespace Keldo {

using namespace Engine;

void PopupGeneralStore::setData(std::vector<const BonusCardAsset*> listBonusCardAsset_) {
    list_ = std::move(listBonusCardAsset_);
    const int coins = RunPopupSupport::coins();
    for (size_t i = 0; i < listIlvBonusCard.size(); ++i) {
        const BonusCardAsset* card = i < list_.size() ? list_[i] : nullptr;
        if (IlvBonusCard* cell = listIlvBonusCard[i].get()) cell->setData(card);
        Button* buy = i < listButtonBuy.size() ? listButtonBuy[i].get() : nullptr;
        if (!buy) continue;
        const int price = card ? BonusCardRules::getPrice(card->cardId) : 0;
        const bool affordable = card && coins >= price;
        RunPopupSupport::setButtonLabel(buy, std::string(affordable ? "" : "Need ") + std::to_string(price));
        buy->setInteractable(affordable);
    }
}

void PopupGeneralStore::onClickBuy(int index) {
    if (!canGrant() || index < 0 || index >= int(list_.size()) || !list_[size_t(index)]) return;
    takeGrant();
    const BonusCardAsset* card = list_[size_t(index)];
    close([card] {
        PlayerMain* player = PlayerMain::instance();
        // The coins may have changed while it closed: no card without its price.
        if (!player || !player->updateCoin(-float(BonusCardRules::getPrice(card->cardId)), true)) return;
        OnPurchaseBonusCard::trigger(const_cast<BonusCardAsset*>(card), {}, false);
    });
}

void PopupGeneralStore::remapReferences(const Engine::CloneMap& map) {
    Popup::remapReferences(map);
    for (auto& r : listButtonBuy) r = map.map(r);
    for (auto& r : listIlvBonusCard) r = map.map(r);
}

} // namespace Keldo
