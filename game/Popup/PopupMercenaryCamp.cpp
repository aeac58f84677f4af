/*
 * Offers heroes for coins and lets one be bought before the popup closes. setData takes or draws
 * the offers, makes their cards and, after a delay of one second, has them opened; the buy buttons
 * appear once that is done. A purchase goes through priceOf, the player's coins and the hero list,
 * then closeExit starts the closing, and the Closed step runs the stored call-back. Cards, buttons
 * and offers are matched by index.
 */
#include "Popup/PopupMercenaryCamp.h"

#include <utility>

#include "Game/Core/ILvHeroCard.h"
#include "Game/Core/Inventory.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/RHero.h"
#include "Game/Accessories/MetaDiscountCard.h"
#include "Helper/AchievementProgress.h"
#include "Helper/QuestProgress.h"
#include "Popup/RunPopupSupport.h"
#include "Popup/RunShopPricing.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace Keldo {

using namespace Engine;

void PopupMercenaryCamp::setData(std::vector<std::shared_ptr<RHero>> listHero, std::function<void()> callback) {
    onClosedCallback_ = std::move(callback);
    bought_ = false;
    // Must be read before the move below, which empties listHero. onClickButtonBuy later passes it
    // on with the hero.
    offersDrawnHere_ = listHero.empty();
    heroOffers_ = std::move(listHero);
    if (offersDrawnHere_)
        if (PlayerMain* player = PlayerMain::instance()) heroOffers_ = player->getListHeroStatusAvailable(3);
    // Removes cards from an earlier setData, so that reopening does not leave old offers beside
    // new ones.
    for (const auto& card : heroCards)
        if (ILvHeroCard* c = card.get()) destroy(c->gameObject());
    heroCards.clear();
    // Buying stays out of reach while the cards are closed; onCardsOpen brings the buttons back.
    RunPopupSupport::hideBuyButtons(listButtonBuy, buttonBuyContainer.get());
    if (Templates::has(cardTemplate))
        for (const auto& hero : heroOffers_) {
            ILvHeroCard* card = Templates::instantiate(cardTemplate, layoutCard.get())->getComponent<ILvHeroCard>();
            if (!card) continue;
            card->setData(hero, false);
            heroCards.emplace_back(card);
        }
    else
        Log::warning("PopupMercenaryCamp: no hero card template '" + cardTemplate + "'");
    if (RunShopPricing::discountHeld()) MetaDiscountCard::showDiscountCard({});
    invoke([this] { RunPopupSupport::openCards(heroCards, [this] { onCardsOpen(); }); }, 1.f);
}

// Gives 0 for an index outside the offers or a hero without an asset. The buttons and the purchase
// both use this function, so the price shown and the price paid follow the same rule.
float PopupMercenaryCamp::priceOf(int index) const {
    if (index < 0 || index >= int(heroOffers_.size()) || !heroOffers_[size_t(index)]->heroAsset) return 0.f;
    return RunShopPricing::discountedPrice(heroOffers_[size_t(index)]->heroAsset->grade);
}

void PopupMercenaryCamp::onCardsOpen() {
    RunPopupSupport::showBuyButtons(listButtonBuy, heroCards.size(), [this](int i) { return priceOf(i); }, false);
    if (CanvasGroup* g = buttonBuyContainer.get()) Tween::fade(g, 1.f, 0.3f).setLink(this);
}

void PopupMercenaryCamp::onClickButtonBuy(int index) {
    if (bought_ || isClosing() || index < 0 || index >= int(heroOffers_.size())) return;
    PlayerMain* player = PlayerMain::instance();
    if (!player) return;
    // A shared copy keeps the hero alive through the events and the closing below.
    std::shared_ptr<RHero> hero = heroOffers_[size_t(index)];
    // Read before paying, because onDiscountedPurchase uses the card up and the price must still
    // be worked out with it.
    const bool discounted = RunShopPricing::discountHeld();
    const float price = priceOf(index);
    // The comparison is strict: with 50 coins a price of 50 is refused and 49 passes. updateCoin
    // is tried last and can still refuse, so nothing below runs without payment.
    if (!(price < player->currencyCoin()) || !player->updateCoin(-price, true)) return;
    bought_ = true;
    if (discounted)
        if (Inventory* inventory = Inventory::instance()) inventory->onDiscountedPurchase();
    OnPurchaseHeroEvent::trigger(hero.get());
    player->checkToAddToListHero(hero, offersDrawnHere_);
    QuestProgress::countStepForQuest(TimedRewardId::QdBuyHeroMercenaryCamp, 1);
    AchievementProgress::increasingValue(AchievementType::BuyHero, 1);
    closeExit();
}

// Locks the buttons first, so no further tap lands during the closing. The check avoids starting a
// second close.
void PopupMercenaryCamp::closeExit() {
    for (const auto& b : listButtonBuy)
        if (Button* button = b.get()) button->setInteractable(false);
    if (!isClosing()) close();
}

// The exchange empties the member before the call, so one call-back runs at most once.
void PopupMercenaryCamp::onPopupAction(PopupAction step) {
    // Taken out first: it may open this popup again with a new one.
    if (step == PopupAction::Closed)
        if (auto run = std::exchange(onClosedCallback_, nullptr)) run();
}

void PopupMercenaryCamp::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    layoutCard = map.map(layoutCard);
    buttonBuyContainer = map.map(buttonBuyContainer);
    for (auto& r : listButtonBuy) r = map.map(r);
    for (auto& r : heroCards) r = map.map(r);
}

} // namespace Keldo
