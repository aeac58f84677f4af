/*
 * Shows a summon candidate and passes the button press to the onSummon callback, handing it this
 * cell so that the receiver can read the chosen hero through hero(). Without a callback a press
 * does nothing.
 */
#include "Popup/ILvHeroSummon.h"

#include <string>
#include <utility>

#include "AssetData/HeroAsset.h"
#include "Game/Core/RHero.h"
#include "engine/ui/Text.h"

namespace Keldo {

void ILvHeroSummon::setData(std::shared_ptr<RHero> hero) {
    hero_ = std::move(hero);
    if (!hero_ || !hero_->heroAsset) return;
    if (Engine::Text* t = textName.get()) t->setText(hero_->heroAsset->displayName);
    // One asterisk per star, so a three-star hero reads ***.
    if (Engine::Text* t = textStar.get()) t->setText(std::string(size_t(hero_->star()), '*'));
}

void ILvHeroSummon::onClickSummon() {
    // Copied first: the action may destroy this cell.
    if (auto action = onSummon) action(*this);
}

void ILvHeroSummon::remapReferences(const Engine::CloneMap& map) {
    Engine::Component::remapReferences(map);
    textName = map.map(textName);
    textStar = map.map(textStar);
}

} // namespace Keldo
