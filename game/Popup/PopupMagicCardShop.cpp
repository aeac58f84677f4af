#include "Popup/PopupMagicCardShop.h"

#include <utility>

#include "Helper/RewardOrigin.h"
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
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

using namespace Engine;

void PopupMagicCardShop::setData(std::vector<RMagicCard> listCardStarHolder, std::function<void()> action) {
    const bool drawnHere = listCardStarHolder.empty();
    std::vector<std::shared_ptr<RMagicCard>> offered;
    for (const RMagicCard& c : listCardStarHolder) offered.push_back(std::make_shared<RMagicCard>(c));
    if (drawnHere)
        if (PlayerMain* player = PlayerMain::instance()) offered = player->getListMagicCardAvailable(3);
    showOffers(std::move(offered), drawnHere, std::move(action), "PopupMagicCardShop: no magic card template");
}

std::optional<Grade> PopupMagicCardShop::gradeOf(const RMagicCard& card) const {
    if (!card.magicCardAsset) return std::nullopt;
    return card.magicCardAsset->grade;
}

void PopupMagicCardShop::onClickButtonBuy(int index) {
    std::shared_ptr<RMagicCard> card = offerToBuy(index);
    if (!card) return;
    PlayerMain* player = PlayerMain::instance();
    if (!player) return;
    const bool discounted = RunShopPricing::discountHeld();
    if (!player->updateCoin(-priceOf(index), true)) return;
    markBought(discounted);
    player->checkToAddMagicCard(card, offersDrawnHere(), RewardOrigin::of(offerCell(index)));
    QuestProgress::countStepForQuest(TimedRewardId::QdBuyMagicCardShop, 1);
    AchievementProgress::increasingValue(AchievementType::BuyMagicCard, 1);
    onClickButtonClose();
}

void PopupMagicCardShop::onClickButtonClose() { closeShop(); }

void registerPopupMagicCardShopLook() {
    using namespace Keldo::PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupMagicCardShop>(),
                     {.spec = [] { return shopLook("Magic Cards", true); },
                      .bind = [](UiBindings& ui) {
                          bindShopLook<PopupMagicCardShop>(ui, AssetLoader::pathMagicCardPrefab(), &PopupMagicCardShop::onClickButtonBuy, &PopupMagicCardShop::onClickButtonClose);
                      }});
}

Popup* showPopupMagicCard(CanvasGlobal& canvas, std::vector<RMagicCard> listCardStarHolderAvailable, std::function<void()> callback) {
    auto* popup = canvas.open<PopupMagicCardShop>();
    if (popup) popup->setData(std::move(listCardStarHolderAvailable), std::move(callback));
    return popup;
}

} // namespace Keldo
