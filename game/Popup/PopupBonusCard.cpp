#include "Popup/PopupBonusCard.h"

#include <memory>

#include "AssetData/BonusCardAsset.h"
#include "Game/Accessories/HeroMapController.h"
#include "Game/Accessories/UiInGameHole.h"
#include "Game/Core/GcVanto.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/StageMap.h"
#include "Game/Core/UiRollingDice.h"
#include "Helper/BonusCardRules.h"
#include "Popup/MetaShowVfxReward.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

void PopupBonusCard::setData(const BonusCardAsset* bonusCardAsset_) {
    card_ = bonusCardAsset_;
    if (!card_) return;
    if (Image* i = icon.get()) i->setSprite(card_->cardIcon);
    if (Text* t = textName.get()) t->setText(card_->cardName);
    if (Text* t = textDescription.get()) t->setText(BonusCardRules::getDescription(*card_));
    const bool automatic = card_->cardId == BonusCardId::Discount;
    if (ItemNode* n = nodeUse.get()) n->setPositive(!automatic);
    if (Text* t = textUseAuto.get()) t->gameObject()->setActive(automatic);
}

void PopupBonusCard::onClickClose() {
    if (!isClosing()) close();
}

void PopupBonusCard::onClickUse() {
    if (isClosing() || !card_ || card_->cardId == BonusCardId::Discount) return;
    const BonusCardAsset* card = card_;
    close([card] { useCard(card); });
}

void PopupBonusCard::useCard(const BonusCardAsset* card) {
    if (!card) return;
    UiInGameHole* hole = UiInGameHole::instance();
    // A card no slot holds any more (used from an older popup) has nothing left to give.
    bool held = false;
    if (hole)
        for (const auto& item : hole->listHoleItem)
            if (item && item->bonusCardAsset() == card) held = true;
    if (!held) return;
    const float v = card->valueFormation.listValue.empty() ? 0.f : card->valueFormation.listValue.front().value;
    const int id = int(card->cardId);
    PlayerMain* player = PlayerMain::instance();
    if (id >= int(BonusCardId::Move1Tile) && id <= int(BonusCardId::Move6Tile)) {
        GcVanto* gc = GcVanto::instance();
        StageMap* map = gc ? gc->stageMap() : nullptr;
        if (HeroMapController* token = map ? map->heroInMap() : nullptr) {
            // The reached tile's event gives the die back, as after a roll.
            if (UiRollingDice* dice = UiRollingDice::instance()) dice->activeRaycatDice(false);
            token->onCompleteRollingDice(int(v));
        }
    } else if (card->cardId == BonusCardId::Healing) {
        if (player) {
            std::vector<std::shared_ptr<RHero>> heroes = player->listHero;
            for (const auto& hero : heroes)
                if (hero) hero->updateHpPercent(v);
        }
    } else if (card->cardId == BonusCardId::Gold) {
        MetaShowVfxReward::showReward(VfxRewardType::Coin, int(v), {}, {}, {});
    } else if (card->cardId == BonusCardId::Diamond) {
        MetaShowVfxReward::showReward(VfxRewardType::Diamond, int(v), {}, {}, {});
    }
    hole->removeILv(card);
}

void PopupBonusCard::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    icon = map.map(icon);
    textName = map.map(textName);
    textDescription = map.map(textDescription);
    textUseAuto = map.map(textUseAuto);
    nodeUse = map.map(nodeUse);
}

} // namespace Keldo
