#include "Popup/PopupFairwellMagicCard.h"

#include "Game/Core/ILvHeroCard.h"
#include "Game/Core/PlayerMain.h"
#include "Popup/MetaShowVfxReward.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"

namespace Keldo {

using namespace Engine;

int PopupFairwellMagicCard::getPriceDiamond(Grade grade) {
    switch (grade) {
    case Grade::Common: return 10;
    case Grade::Rare: return 20;
    case Grade::Epic: return 40;
    case Grade::Legendary: return 80;
    default: return 500;
    }
}

void PopupFairwellMagicCard::setData(RMagicCard* newCardStarHolder_) {
    // A copy: the caller's record may not outlive the choice.
    newCard_ = newCardStarHolder_ ? std::make_shared<RMagicCard>(*newCardStarHolder_) : nullptr;
    released_.reset();
    for (const auto& c : cells_)
        if (ILvMagicCard* cell = c.get()) destroy(cell->gameObject());
    cells_.clear();
    PlayerMain* player = PlayerMain::instance();
    held_ = player ? player->listCardStarHolder : decltype(held_){};
    auto spawn = [this](std::shared_ptr<RMagicCard> card, Transform* under, float scale) {
        if (!Templates::has(cardTemplate)) return;
        ILvMagicCard* cell = Templates::instantiate(cardTemplate, under)->getComponent<ILvMagicCard>();
        if (!cell) return;
        cell->transform()->setLocalScale({scale, scale, 1});
        cell->setData(std::move(card), true);
        cells_.emplace_back(cell);
    };
    for (const auto& card : held_) spawn(card, layoutSpawnListCurrentMagicCard.get(), 0.9f);
    if (newCard_) spawn(newCard_, layoutSpawnPurchasingMagicCard.get(), 0.7f);
    for (size_t i = 0; i < listButton.size(); ++i)
        if (Button* b = listButton[i].get()) b->gameObject()->setActive(i < held_.size());
}

void PopupFairwellMagicCard::onClickButtonRelease(int index) {
    if (isClosing() || released_ || index < 0 || index >= int(held_.size())) return;
    released_ = held_[size_t(index)];
    if (PlayerMain* player = PlayerMain::instance()) {
        player->removeMagicCard(*released_);
        if (newCard_) player->addMagicCard(newCard_);
    }
    close();
}

void PopupFairwellMagicCard::onClickButtonReleasePurchasingHero() {
    if (isClosing() || released_ || !newCard_) return;
    released_ = newCard_;
    close();
}

void PopupFairwellMagicCard::onPopupAction(PopupAction step) {
    if (step != PopupAction::Closed || !released_ || !released_->magicCardAsset) return;
    MetaShowVfxReward::showReward(VfxRewardType::Diamond, getPriceDiamond(released_->magicCardAsset->grade), {}, {}, {});
    released_.reset();
}

void PopupFairwellMagicCard::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    layoutSpawnListCurrentMagicCard = map.map(layoutSpawnListCurrentMagicCard);
    layoutSpawnPurchasingMagicCard = map.map(layoutSpawnPurchasingMagicCard);
    for (auto& r : listButton) r = map.map(r);
}

} // namespace Keldo
