/*
 * Sells one magic card out of a few offers. setData takes or draws the offers, builds their cells
 * and, a second later, has them opened; onCardsOpen then reveals the buy buttons. onClickButtonBuy
 * charges the player, hands over the card and closes, and onPopupAction runs the caller's
 * callback. An offer's index ties together its button, its price and its card.
 */
#include "Popup/PopupMagicCardShop.h"

#include <utility>

#include "Game/Core/ILvHeroCard.h"
#include "Game/Core/Inventory.h"
#include "Game/Core/PlayerMain.h"
#include "Helper/AchievementProgress.h"
#include "Helper/QuestProgress.h"
#include "Popup/RunPopupSupport.h"
#include "Popup/RunShopPricing.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace Keldo {

using namespace Engine;

void PopupMagicCardShop::setData(std::vector<RMagicCard> listCardStarHolder, std::function<void()> action) {
    onClosedCallback_ = std::move(action);
    bought_ = false;
    // An empty list means the shop draws its own three offers. The flag is remembered because the
    // purchase passes it on with the card.
    offersDrawnHere_ = listCardStarHolder.empty();
    cardOffers_.clear();
    // Each offer is a copy, so a purchase hands over an object separate from the caller's list.
    for (const RMagicCard& c : listCardStarHolder) cardOffers_.push_back(std::make_shared<RMagicCard>(c));
    if (offersDrawnHere_)
        if (PlayerMain* player = PlayerMain::instance()) cardOffers_ = player->getListMagicCardAvailable(3);
    for (const auto& cell : cardCells)
        if (ILvMagicCard* c = cell.get()) destroy(c->gameObject());
    cardCells.clear();
    RunPopupSupport::hideBuyButtons(listButtonBuy, buttonBuyContainer.get());
    if (Templates::has(cardTemplate))
        for (const auto& card : cardOffers_) {
            ILvMagicCard* cell = Templates::instantiate(cardTemplate, layoutCard.get())->getComponent<ILvMagicCard>();
            if (!cell) continue;
            cell->setData(card, false);
            cardCells.emplace_back(cell);
        }
    else
        Log::warning("PopupMagicCardShop: no magic card template '" + cardTemplate + "'");
    // Runs without cells too; then no button is asked for.
    invoke([this] { RunPopupSupport::openCards(cardCells, [this] { onCardsOpen(); }); }, 1.f);
}

// Worked out at each call, so it follows the discount held at that moment. An index out of range
// gives 0.
float PopupMagicCardShop::priceOf(int index) const {
    if (index < 0 || index >= int(cardOffers_.size()) || !cardOffers_[size_t(index)]->magicCardAsset) return 0.f;
    return RunShopPricing::discountedPrice(cardOffers_[size_t(index)]->magicCardAsset->grade);
}

void PopupMagicCardShop::onCardsOpen() {
    RunPopupSupport::showBuyButtons(listButtonBuy, cardCells.size(), [this](int i) { return priceOf(i); }, true);
    if (CanvasGroup* g = buttonBuyContainer.get()) Tween::fade(g, 1.f, 0.3f).setLink(this);
}

void PopupMagicCardShop::onClickButtonBuy(int index) {
    if (bought_ || isClosing() || index < 0 || index >= int(cardOffers_.size())) return;
    PlayerMain* player = PlayerMain::instance();
    if (!player) return;
    std::shared_ptr<RMagicCard> card = cardOffers_[size_t(index)];
    // Read before paying, since using up the Discount card must come after priceOf: the other way
    // round the player would lose the card and pay the full price.
    const bool discounted = RunShopPricing::discountHeld();
    // A refused payment changes nothing here, and another offer can still be bought.
    if (!player->updateCoin(-priceOf(index), true)) return;
    bought_ = true;
    if (discounted)
        if (Inventory* inventory = Inventory::instance()) inventory->onDiscountedPurchase();
    player->checkToAddMagicCard(card, offersDrawnHere_);
    QuestProgress::countStepForQuest(TimedRewardId::QdBuyMagicCardShop, 1);
    AchievementProgress::increasingValue(AchievementType::BuyMagicCard, 1);
    onClickButtonClose();
}

// Buttons go dead first, so no tap lands during the closing; the check keeps a second call from
// closing again.
void PopupMagicCardShop::onClickButtonClose() {
    for (const auto& b : listButtonBuy)
        if (Button* button = b.get()) button->setInteractable(false);
    if (!isClosing()) close();
}

// The member is emptied before the call, so the callback runs once at most and may set a new one.
// It also runs when nothing was bought.
void PopupMagicCardShop::onPopupAction(PopupAction step) {
    if (step == PopupAction::Closed)
        if (auto run = std::exchange(onClosedCallback_, nullptr)) run();
}

// The cells are remapped as well, while a clone shares the offers themselves with its source.
void PopupMagicCardShop::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    layoutCard = map.map(layoutCard);
    buttonBuyContainer = map.map(buttonBuyContainer);
    for (auto& r : listButtonBuy) r = map.map(r);
    for (auto& r : cardCells) r = map.map(r);
}

} // namespace Keldo
