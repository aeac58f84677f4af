/*
 * Lets the player trade a held bonus card for an arriving one when the slots are full. setData
 * fills the cells from UiInGameHole and puts the arriving card in the last one. A click only
 * records the choice in discard_ and closes; the cards change in onPopupAction, once the popup
 * reports Closed. There the stored callback is either passed on with the purchase or run directly.
 */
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
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

using namespace Engine;

void PopupOrganizeItems::setData(const BonusCardAsset* bonusCardReplace_, std::function<void()> action_) {
    arriving_ = bonusCardReplace_;
    onComplete_ = std::move(action_);
    // discard_ is -2 while nothing is chosen, -1 when the arriving card is given up, and 0 or more
    // for the slot to empty.
    discard_ = -2;
    UiInGameHole* hole = UiInGameHole::instance();
    // Without a hole object the count is 0, so the index test below also keeps the null hole from
    // being used.
    const size_t slots = hole ? hole->listHoleItem.size() : 0;
    for (size_t i = 0; i < listIlvBonusCard.size(); ++i) {
        IlvBonusCard* cell = listIlvBonusCard[i].get();
        if (!cell) continue;
        const bool last = i + 1 == listIlvBonusCard.size();
        // With the five cells of this look, 0 to 3 show the slots of the same index and 4 shows
        // the arriving card. A missing or empty slot gives null.
        const BonusCardAsset* shown = last ? arriving_ : i < slots && hole->listHoleItem[i] ? hole->listHoleItem[i]->bonusCardAsset() : nullptr;
        cell->setData(shown);
        // A cell without a card has nothing to discard, so its button is hidden.
        if (i < listButtonDiscard.size())
            if (Button* b = listButtonDiscard[i].get()) b->gameObject()->setActive(shown != nullptr);
    }
}

void PopupOrganizeItems::onClickDiscard(int index) {
    // The first choice stands: later clicks are ignored once discard_ has left -2 or the popup is
    // closing.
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
    // Taken out of the member before use, so it cannot run a second time and whatever runs below
    // may set a new one.
    std::function<void()> action = std::exchange(onComplete_, nullptr);
    UiInGameHole* hole = UiInGameHole::instance();
    const int slot = discard_;
    // The slot is checked again because the holes may have changed since the click. A failed
    // check, like -1 or -2, ends in the branch that keeps the held cards.
    if (slot >= 0 && hole && slot < int(hole->listHoleItem.size()) && hole->listHoleItem[size_t(slot)]) {
        // The held card goes first, so that its slot is free when the purchase of the arriving
        // card is raised.
        hole->removeILv(hole->listHoleItem[size_t(slot)]->bonusCardAsset());
        // The callback travels with the purchase, so this path returns without running it here.
        // The const_cast is needed because the event takes a non-const card.
        OnPurchaseBonusCard::trigger(const_cast<BonusCardAsset*>(arriving_), std::move(action), true, RewardOrigin::of(transform()));
        return;
    }
    if (action) action();
    RunPopupSupport::dieOn();
}

void PopupOrganizeItems::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    // Entries are replaced in place, which keeps cell i and button i paired in the clone.
    for (auto& r : listIlvBonusCard) r = map.map(r);
    for (auto& r : listButtonDiscard) r = map.map(r);
}

void registerPopupOrganizeItemsLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupOrganizeItems>(), {.spec = [] {
        std::vector<UiNode> body{label("hint", "Your bonus slots are full: discard one card", UiRect::at({0.5f, 1}, {0, -140}, {880, 60}), "caption")};
        // Rows are 200 apart and cells 180 high, leaving a gap of 20: row 0 is at -220 and row 4
        // at -1020. The count must equal the one in bind, and the last row is the arriving card
        // with Skip.
        for (int i = 0; i < 5; ++i) {
            body.push_back(bonusCell("cell" + std::to_string(i), UiRect::at({0.5f, 1}, {-110, -220.f - float(i) * 200.f}, {620, 180})));
            body.push_back(button("discard" + std::to_string(i), i == 4 ? "Skip" : "Discard",
                                  UiRect::at({0.5f, 1}, {310, -250.f - float(i) * 200.f}, {200, 110}), i == 4 ? "secondary" : "danger"));
        }
        body.push_back(UiPieces::closeButton());
        return frame("Organize Items", {960, 1300}, std::move(body));
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupOrganizeItems>();
        animate(ui);
        for (int i = 0; i < 5; ++i) {
            IlvBonusCard* cell = nullptr;
            bindBonusCell(ui, "cell" + std::to_string(i), cell);
            // Cell and button are added in the same pass, so one index serves both lists and also
            // names the slot passed to onClickDiscard.
            popup->listIlvBonusCard.emplace_back(cell);
            popup->listButtonDiscard.push_back(buttonRef(ui, "discard" + std::to_string(i)));
            if (i == 4)
                ui.onClick("discard4", popup, &PopupOrganizeItems::onClickDiscardReplace);
            else
                clickIndex(ui, "discard" + std::to_string(i), popup, &PopupOrganizeItems::onClickDiscard, i);
        }
        // Closing by the corner button counts as Skip, so the callback still runs.
        ui.onClick("close", popup, &PopupOrganizeItems::onClickDiscardReplace);
    }});
}

Popup* showPopupOrganizeItems(CanvasGlobal& canvas, const BonusCardAsset* bonusCardAsset, std::function<void()> action) {
    auto* popup = canvas.open<PopupOrganizeItems>();
    if (popup) popup->setData(bonusCardAsset, std::move(action));
    return popup;
}

} // namespace Keldo
