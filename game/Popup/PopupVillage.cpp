#include "Popup/PopupVillage.h"

#include <algorithm>

#include "AssetData/PersistenceAsset.h"
#include "Game/Accessories/UiInGameHole.h"
#include "Game/Core/PlayerMain.h"
#include "Helper/AchievementProgress.h"
#include "Helper/QuestProgress.h"
#include "Popup/MetaShowVfxReward.h"
#include "Popup/PopupMercenaryCamp.h"
#include "Popup/RunPopupSupport.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

int PopupVillage::giftFor(int reachedRound) { return 150 * std::max(1, reachedRound) + 360; }

std::vector<const BonusCardAsset*> PopupVillage::drawBonusCards() {
    std::vector<const BonusCardAsset*> all;
    for (const BonusCardAsset& card : PersistenceAsset::instance().listBonusCardAsset) all.push_back(&card);
    std::vector<const BonusCardAsset*> out;
    if (all.empty()) return out;
    UiInGameHole* hole = UiInGameHole::instance();
    std::vector<const BonusCardAsset*> notHeld;
    for (const BonusCardAsset* c : all)
        if (!hole || !hole->hasBonusCard(c->cardId)) notHeld.push_back(c);
    const std::vector<const BonusCardAsset*>& first = notHeld.empty() ? all : notHeld;
    const BonusCardAsset* last = first[size_t(Random::range(0, int(first.size())))];
    out.push_back(last);
    const size_t wanted = std::min<size_t>(3, all.size());
    // Bounded: with few distinct cards the draws could otherwise repeat without end.
    for (int guard = 0; out.size() < wanted && guard < 1000; ++guard) {
        std::vector<const BonusCardAsset*> others;
        for (const BonusCardAsset* c : all)
            if (c != last) others.push_back(c);
        if (others.empty()) break;
        last = others[size_t(Random::range(0, int(others.size())))];
        if (std::find(out.begin(), out.end(), last) == out.end()) out.push_back(last);
    }
    return out;
}

void PopupVillage::onEnable() {
    Popup::onEnable();
    EventListenerExtensions::StartEventListener<OnPurchaseHeroEvent>(this);
    EventListenerExtensions::StartEventListener<OnPurchaseMagicCardEvent>(this);
    EventListenerExtensions::StartEventListener<OnHeroUpdateHpEvent>(this);
    EventListenerExtensions::StartEventListener<OnPurchaseBonusCard>(this);
}

void PopupVillage::onDisable() {
    EventListenerExtensions::StopEventListener<OnPurchaseHeroEvent>(this);
    EventListenerExtensions::StopEventListener<OnPurchaseMagicCardEvent>(this);
    EventListenerExtensions::StopEventListener<OnHeroUpdateHpEvent>(this);
    EventListenerExtensions::StopEventListener<OnPurchaseBonusCard>(this);
    Popup::onDisable();
}

void PopupVillage::setData() {
    if (Image* blocker = raycastBlocker.get()) blocker->gameObject()->setActive(true);
    coinValue_ = giftFor(RunPopupSupport::reachedRound());
    Ref<Image> blocker(raycastBlocker.get());
    MetaShowVfxReward::showReward(VfxRewardType::Coin, coinValue_, {}, {}, [blocker] {
        if (Image* b = blocker.get()) b->gameObject()->setActive(false);
    });
    for (Button* b : {buttonCamp.get(), buttonCard.get(), buttonBonusCard.get(), buttonBuffHp.get()})
        if (b) b->setInteractable(true);
    PlayerMain* player = PlayerMain::instance();
    bool anyHurt = false;
    if (player)
        for (const auto& hero : player->listHero)
            if (hero && !hero->isFullHp()) anyHurt = true;
    if (!anyHurt) soldOut(buttonBuffHp.get(), healingShop.get());
    if (Text* t = textRewardGold.get()) t->setText("Village gift: +" + std::to_string(coinValue_) + " coins");
    listHeroAvailable_ = player ? player->getListHeroStatusAvailable(3) : decltype(listHeroAvailable_){};
    listCardStarHolderAvailable_ = player ? player->getListMagicCardAvailable(3) : decltype(listCardStarHolderAvailable_){};
    listBonusCardAsset_ = drawBonusCards();
    QuestProgress::countStepForQuest(TimedRewardId::QdVisitVillage, 1);
    AchievementProgress::increasingValue(AchievementType::VisitVillage, 1);
}

void PopupVillage::soldOut(Button* button, GameObject* figure) {
    if (button) button->setInteractable(false);
    if (figure)
        if (GameObject* closed = figure->findChild("Closed")) closed->setActive(true);
}

void PopupVillage::onClickButtonCamp() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupMercenaryCamp(listHeroAvailable_, {});
}

void PopupVillage::onClickButtonMagicCard() {
    std::vector<RMagicCard> cards;
    for (const auto& c : listCardStarHolderAvailable_)
        if (c) cards.push_back(*c);
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupMagicCard(std::move(cards), {});
}

void PopupVillage::onClickButtonGeneralStore() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupGeneralStore(listBonusCardAsset_);
}

void PopupVillage::onClickButtonHealth() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupHealth();
}

void PopupVillage::onClickButtonClose() {
    for (Button* b : {buttonCamp.get(), buttonCard.get(), buttonBonusCard.get(), buttonBuffHp.get()})
        if (b) b->setInteractable(false);
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->clearPopupCache(CanvasGlobal::popupKey<PopupMercenaryCamp>());
    if (!isClosing()) close();
    rabbitStarted_ = false;
}

void PopupVillage::onPopupAction(PopupAction step) {
    // However the village closes, the next visit builds its camp afresh.
    if (step == PopupAction::Closed)
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->clearPopupCache(CanvasGlobal::popupKey<PopupMercenaryCamp>());
}

void PopupVillage::update(float dt) {
    elapsed_ += dt;
    if (elapsed_ <= 0.5f) return;
    if (!rabbitStarted_) {
        rabbitStarted_ = true;
        return;
    }
    Transform* container = rabbitContainer.get();
    if (!container) return;
    Vec3 p = container->position();
    p.x += (rabbitMovingRight_ ? 1.f : -1.f) * rabbitSpeed * dt;
    container->setPosition(p);
    Transform* body = rabbit ? rabbit.get() : container;
    if (!rabbitMovingRight_ && maxLeft && p.x < maxLeft->position().x) {
        body->setLocalScale({-1, 1, 1});
        rabbitMovingRight_ = true;
    } else if (rabbitMovingRight_ && maxRight && p.x > maxRight->position().x) {
        body->setLocalScale({1, 1, 1});
        rabbitMovingRight_ = false;
    }
}

void PopupVillage::OnEvent(OnPurchaseHeroEvent) { soldOut(buttonCamp.get(), mercenaryShop.get()); }
void PopupVillage::OnEvent(OnPurchaseMagicCardEvent) { soldOut(buttonCard.get(), magicCardShop.get()); }
void PopupVillage::OnEvent(OnHeroUpdateHpEvent) { soldOut(buttonBuffHp.get(), healingShop.get()); }
void PopupVillage::OnEvent(OnPurchaseBonusCard) { soldOut(buttonBonusCard.get(), generalStore.get()); }

void PopupVillage::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    buttonCamp = map.map(buttonCamp);
    buttonCard = map.map(buttonCard);
    buttonBonusCard = map.map(buttonBonusCard);
    buttonBuffHp = map.map(buttonBuffHp);
    buttonClose = map.map(buttonClose);
    textRewardGold = map.map(textRewardGold);
    rabbit = map.map(rabbit);
    rabbitContainer = map.map(rabbitContainer);
    maxLeft = map.map(maxLeft);
    maxRight = map.map(maxRight);
    mercenaryShop = map.map(mercenaryShop);
    magicCardShop = map.map(magicCardShop);
    generalStore = map.map(generalStore);
    healingShop = map.map(healingShop);
    raycastBlocker = map.map(raycastBlocker);
}

} // namespace Keldo
