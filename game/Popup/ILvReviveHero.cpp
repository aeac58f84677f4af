/*
 * Offers a fallen hero for diamonds. setData fixes the price from the hero's grade and resets the
 * cell to its grey, unpaid look; onClickRevive charges that stored price and turns the picture
 * back to full colour.
 */
#include "Popup/ILvReviveHero.h"

#include "Game/Core/Player.h"
#include "Game/Core/RHero.h"
#include "Helper/HeroRoster.h"
#include "ZorvFoundation/Ui/ButtonText.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/ui/Image.h"

namespace Keldo {

using namespace Engine;

void ILvReviveHero::remapReferences(const CloneMap& map) {
    heroPreview = map.map(heroPreview);
    buttonRevive = map.map(buttonRevive);
}

void ILvReviveHero::setData(std::shared_ptr<RHero> hero) {
    hero_ = std::move(hero);
    price_ = hero_ && hero_->heroAsset ? HeroRoster::getPriceDiamond(hero_->heroAsset->grade) : 0;
    if (Image* image = heroPreview.get()) {
        if (hero_ && hero_->heroAsset && !hero_->heroAsset->preview.empty()) image->setSprite(hero_->heroAsset->preview);
        image->setColor(kGrey);
    }
    if (ButtonText* button = buttonRevive.get()) {
        button->setText(std::to_string(price_));
        // Also enables the button again after a revival when the cell is given another hero.
        button->setInteractable(hero_ != nullptr);
    }
}

void ILvReviveHero::onClickRevive() {
    Player* player = hero_ ? hero_->player() : nullptr;
    if (!player) return;
    // Having exactly the price is enough. On a shortage the button stays usable, so the player can
    // come back with more diamonds.
    if (player->currencyDiamondInt() < price_) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(kShortToast, kToastSeconds);
        return;
    }
    // Disabled before the hero is handed over and paid for, so that another press does not charge
    // twice.
    if (ButtonText* button = buttonRevive.get()) button->setInteractable(false);
    hero_->setFullHp();
    hero_->updateHp(hero_->maxHp());
    player->onPurchasedHero(hero_);
    // The price is passed as a negative change: a price of 30 adds -30.
    player->updateGem(-float(price_), true);
    if (Image* image = heroPreview.get()) image->setColor(Color::white());
}

} // namespace Keldo
