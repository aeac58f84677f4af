/*
 * Fills list cells from run data. ILvHealthHero keeps shared ownership of its hero and copies the
 * asset's picture, element, profession and grade frame to its images, then sets the HP bar;
 * ILvResultHero needs just an asset and keeps nothing of it. An unset reference or a lookup
 * without a result is skipped, so that image keeps the sprite it had.
 */
#include "Popup/ILvHealthHero.h"

#include "AssetData/PersistenceAsset.h"
#include "Game/Core/IngameResourceHolder.h"
#include "Game/Core/RHero.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Keldo {

using namespace Engine;

void ILvHealthHero::remapReferences(const CloneMap& map) {
    heroPreview = map.map(heroPreview);
    elemental = map.map(elemental);
    profession = map.map(profession);
    frame = map.map(frame);
    hpBar = map.map(hpBar);
}

void ILvHealthHero::setData(std::shared_ptr<RHero> hero) {
    hero_ = std::move(hero);
    // The hero is stored before this check, so hero() returns the new value even when nothing is
    // redrawn.
    if (!hero_ || !hero_->heroAsset) return;
    const HeroAsset& asset = *hero_->heroAsset;
    const PersistenceAsset& registry = PersistenceAsset::instance();
    if (Image* p = heroPreview.get())
        if (!asset.preview.empty()) p->setSprite(asset.preview);
    if (Image* e = elemental.get())
        if (const std::string* sprite = registry.mapElemental.find(asset.elemental)) e->setSprite(*sprite);
    if (Image* p = profession.get())
        if (const std::string* sprite = registry.mapProfession.find(asset.profession)) p->setSprite(*sprite);
    if (Image* f = frame.get())
        if (IngameResourceHolder* holder = IngameResourceHolder::instance()) {
            auto it = holder->mapFrameHeroPreview.find(asset.grade);
            if (it != holder->mapFrameHeroPreview.end()) f->setSprite(it->second);
        }
    // The bar is set without notifying, so its change listeners do not take this for user input.
    if (Slider* bar = hpBar.get()) bar->setValueWithoutNotify(hero_->hpPercent());
}

void ILvResultHero::remapReferences(const CloneMap& map) { imageCard = map.map(imageCard); }

void ILvResultHero::setData(const HeroAsset* heroAsset) {
    if (Image* image = imageCard.get())
        if (heroAsset && !heroAsset->preview.empty()) image->setSprite(heroAsset->preview);
}

} // namespace Keldo
