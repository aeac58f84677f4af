/*
 * Sells up to three bonus cards for run coins. The show function opens the popup and passes the
 * cards to setData(), which pairs card, cell and buy button by index and sets each button from the
 * coins held at that moment. A tap takes the popup's grant and starts the close; payment and the
 * purchase event wait until the close is done. The coins are therefore checked twice, once for the
 * button and once when paying.
 */
#include "Popup/PopupGeneralStore.h"

#include <utility>

#include "AssetData/BonusCardAsset.h"
#include "Game/Core/PlayerMain.h"
#include "Helper/BonusCardRules.h"
#include "Popup/IlvBonusCard.h"
#include "Popup/RunPopupSupport.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "engine/ui/Button.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

using namespace Engine;

void PopupGeneralStore::setData(std::vector<const BonusCardAsset*> listBonusCardAsset_) {
    list_ = std::move(listBonusCardAsset_);
    const int coins = RunPopupSupport::coins();
    // The cells set the count, not the cards: with two cards and three cells, the third cell gets
    // null and its button is off, and a fourth card would not be shown.
    for (size_t i = 0; i < listIlvBonusCard.size(); ++i) {
        const BonusCardAsset* card = i < list_.size() ? list_[i] : nullptr;
        if (IlvBonusCard* cell = listIlvBonusCard[i].get()) cell->setData(card);
        Button* buy = i < listButtonBuy.size() ? listButtonBuy[i].get() : nullptr;
        if (!buy) continue;
        const int price = card ? BonusCardRules::getPrice(card->cardId) : 0;
        // Exact money is enough: 40 coins buy a card priced 40, while 39 leave the button off.
        const bool affordable = card && coins >= price;
        RunPopupSupport::setButtonLabel(buy, RunPopupSupport::priceLabel(float(price), affordable));
        buy->setInteractable(affordable);
    }
}

void PopupGeneralStore::onClickBuy(int index) {
    if (!canGrant() || index < 0 || index >= int(list_.size()) || !list_[size_t(index)]) return;
    // Taken before the close starts, so that a tap during the closing finds canGrant() false.
    takeGrant();
    const BonusCardAsset* card = list_[size_t(index)];
    // The call-back captures the card pointer and not the popup or list_, so it needs nothing of
    // the popup; the card asset itself must still exist by then.
    close([card] {
        PlayerMain* player = PlayerMain::instance();
        // The coins may have changed while it closed: no card without its price.
        if (!player || !player->updateCoin(-float(BonusCardRules::getPrice(card->cardId)), true)) return;
        OnPurchaseBonusCard::trigger(const_cast<BonusCardAsset*>(card), {}, false);
    });
}

void PopupGeneralStore::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    for (auto& r : listButtonBuy) r = map.map(r);
    for (auto& r : listIlvBonusCard) r = map.map(r);
}

void registerPopupGeneralStoreLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupGeneralStore>(), {.spec = [] {
        std::vector<UiNode> body;
        // Rows step down by 220, so cells 190 high keep a gap of 30. The ids "cell0" to "cell2"
        // and "buy0" to "buy2" must match those used in bind.
        for (int i = 0; i < 3; ++i) {
            body.push_back(bonusCell("cell" + std::to_string(i), UiRect::at({0.5f, 1}, {-150, -170.f - float(i) * 220.f}, {580, 190})));
            body.push_back(button("buy" + std::to_string(i), "", UiRect::at({0.5f, 1}, {300, -200.f - float(i) * 220.f}, {260, 120})));
        }
        body.push_back(UiPieces::closeButton());
        return frame("General Store", {960, 900}, std::move(body));
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupGeneralStore>();
        animate(ui);
        for (int i = 0; i < 3; ++i) {
            IlvBonusCard* cell = nullptr;
            bindBonusCell(ui, "cell" + std::to_string(i), cell);
            popup->listIlvBonusCard.emplace_back(cell);
            popup->listButtonBuy.push_back(buttonRef(ui, "buy" + std::to_string(i)));
            clickIndex(ui, "buy" + std::to_string(i), popup, &PopupGeneralStore::onClickBuy, i);
        }
        ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
    }});
}

Popup* showPopupGeneralStore(CanvasGlobal& canvas, std::vector<const BonusCardAsset*> listBonusCardAsset) {
    auto* popup = canvas.open<PopupGeneralStore>();
    if (popup) popup->setData(std::move(listBonusCardAsset));
    return popup;
}

} // namespace Keldo
