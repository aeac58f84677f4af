#include "Popup/PopupMercenaryCamp.h"

#include <utility>

#include "Helper/RewardOrigin.h"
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
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

using namespace Engine;

void PopupMercenaryCamp::setData(std::vector<std::shared_ptr<RHero>> listHero, std::function<void()> callback) {
    const bool drawnHere = listHero.empty();
    if (drawnHere)
        if (PlayerMain* player = PlayerMain::instance()) listHero = player->getListHeroStatusAvailable(3);
    showOffers(std::move(listHero), drawnHere, std::move(callback), "PopupMercenaryCamp: no hero card template");
    if (RunShopPricing::discountHeld()) MetaDiscountCard::showDiscountCard({});
}

std::optional<Grade> PopupMercenaryCamp::gradeOf(const RHero& hero) const {
    if (!hero.heroAsset) return std::nullopt;
    return hero.heroAsset->grade;
}

void PopupMercenaryCamp::onClickButtonBuy(int index) {
    std::shared_ptr<RHero> hero = offerToBuy(index);
    if (!hero) return;
    PlayerMain* player = PlayerMain::instance();
    if (!player) return;
    const bool discounted = RunShopPricing::discountHeld();
    const float price = priceOf(index);
    if (!(price < player->currencyCoin()) || !player->updateCoin(-price, true)) return;
    markBought(discounted);
    OnPurchaseHeroEvent::trigger(hero.get());
    player->checkToAddToListHero(hero, offersDrawnHere(), RewardOrigin::of(offerCell(index)));
    QuestProgress::countStepForQuest(TimedRewardId::QdBuyHeroMercenaryCamp, 1);
    AchievementProgress::increasingValue(AchievementType::BuyHero, 1);
    closeExit();
}

void PopupMercenaryCamp::closeExit() { closeShop(); }

void registerPopupMercenaryCampLook() {
    using namespace Keldo::PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupMercenaryCamp>(),
                     {.spec = [] { return shopLook("Mercenary Camp", true); },
                      .bind = [](UiBindings& ui) {
                          bindShopLook<PopupMercenaryCamp>(ui, AssetLoader::pathHeroCardPrefab(), &PopupMercenaryCamp::onClickButtonBuy, &PopupMercenaryCamp::closeExit);
                      }});
}

Popup* showPopupMercenaryCamp(CanvasGlobal& canvas, std::vector<std::shared_ptr<RHero>> listHeroAvailable, std::function<void()> callback) {
    auto* popup = canvas.open<PopupMercenaryCamp>();
    if (popup) popup->setData(std::move(listHeroAvailable), std::move(callback));
    return popup;
}

} // namespace Keldo
