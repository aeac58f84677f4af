/*
 * Drives a hero cell that is filled once and then follows HP events. setData stores the hero,
 * swaps the skeletal figure through showPreview, sets icons, shadow colour and stars, and ends in
 * refresh, which writes the bar and the label. fadeStar repeats the star part with an animation on
 * the newest star. The star count is cached in shownStars_, which the label also reads, so it has
 * to be set before refresh runs. Events arrive between onEnable and onDisable.
 */
#include "Popup/ILvHeroPreview.h"

#include <algorithm>

#include "AssetData/PersistenceAsset.h"
#include "Game/Accessories/HeroSpinePreview.h"
#include "Game/Core/IngameResourceHolder.h"
#include "Game/Core/RHero.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "Popup/PopupHeroInfoInGame.h"

namespace Keldo {

using namespace Engine;

void ILvHeroPreview::remapReferences(const CloneMap& map) {
    container = map.map(container);
    label = map.map(label);
    for (auto& s : listStar) s = map.map(s);
    elemental = map.map(elemental);
    profession = map.map(profession);
    shadow = map.map(shadow);
    hpBar = map.map(hpBar);
    previewContainer = map.map(previewContainer);
    groupClass = map.map(groupClass);
    groupStar = map.map(groupStar);
    heroSpinePreview_ = map.map(heroSpinePreview_);
}

void ILvHeroPreview::onEnable() {
    EventListenerExtensions::StartEventListener<OnHeroUpdateHpEvent>(this);
    Ref<ILvHeroPreview> self(this);
    // The bar update is queued through invoke instead of run at once. The lambda holds a Ref, not
    // a bare this, and checks it, because the cell may be gone by the time it runs.
    invoke([self] {
        if (ILvHeroPreview* cell = self.get()) cell->updateUi();
    }, 0.f);
}

void ILvHeroPreview::onDisable() { EventListenerExtensions::StopEventListener<OnHeroUpdateHpEvent>(this); }

ILvHeroPreview* ILvHeroPreview::setData(std::shared_ptr<RHero> hero) {
    hero_ = std::move(hero);
    // Must follow the assignment of hero_, which showPreview reads to choose the figure.
    showPreview();
    if (hero_ && hero_->heroAsset) {
        const HeroAsset& asset = *hero_->heroAsset;
        const PersistenceAsset& registry = PersistenceAsset::instance();
        // Shared by both icons: an unset image or a key without a sprite changes nothing. The map
        // and key types are left generic because the two registries are keyed by different asset
        // fields.
        auto icon = [](const Ref<Image>& image, const auto& map, auto key) {
            Image* target = image.get();
            if (!target) return;
            if (const std::string* sprite = map.find(key)) target->setSprite(*sprite);
        };
        icon(elemental, registry.mapElemental, asset.elemental);
        icon(profession, registry.mapProfession, asset.profession);
        if (Image* s = shadow.get())
            if (IngameResourceHolder* holder = IngameResourceHolder::instance()) {
                auto it = holder->mapGradeColor.find(asset.grade);
                if (it != holder->mapGradeColor.end()) s->setColor(it->second);
            }
    }
    shownStars_ = hero_ ? hero_->star() : 0;
    // Stars fill from the front: with a star count of 3 and five images, indexes 0 to 2 are active
    // and 3 and 4 are hidden. Without a hero the count is 0 and they are all hidden.
    for (size_t i = 0; i < listStar.size(); ++i)
        if (Image* star = listStar[i].get()) star->gameObject()->setActive(int(i) < shownStars_);
    refresh();
    return this;
}

void ILvHeroPreview::showPreview() {
    const int heroId = hero_ && hero_->heroAsset ? hero_->heroAsset->id : 0;
    // Nothing to do when the same hero's figure still exists, or when there was no hero and still
    // is none. A figure that has been destroyed leaves the reference empty, so the same id then
    // builds a new one.
    if (heroId == previewHeroId_ && (heroId == 0 || heroSpinePreview_)) return;
    if (HeroSpinePreview* old = heroSpinePreview_.get()) destroy(old->gameObject());
    heroSpinePreview_ = {};
    // Reset before the early returns below, so a missing container or template leaves the id at 0
    // and a later setData for the same hero tries again.
    previewHeroId_ = 0;
    if (heroId == 0 || !previewContainer) return;
    const std::string path = AssetLoader::pathHeroSpinePreview(heroId);
    if (!Templates::has(path)) {
        // Keyed by path, so a missing figure is logged once however many cells ask for it.
        Log::once("hero-preview:" + path, "ILvHeroPreview: no hero figure at '" + path + "'");
        return;
    }
    GameObject* figure = Templates::instantiate(path, previewContainer.get());
    if (auto* preview = figure->getComponent<HeroSpinePreview>()) {
        preview->setIsSpineGraphic(true);
        heroSpinePreview_ = Ref<HeroSpinePreview>(preview);
    }
    previewHeroId_ = heroId;
}

// Reads the star count again from the hero, since it may have changed after setData. Alpha is put
// back to 1 on each star first, so a star left transparent by an earlier fade shows fully unless
// it is the newest one.
ILvHeroPreview* ILvHeroPreview::fadeStar() {
    shownStars_ = hero_ ? hero_->star() : 0;
    for (size_t i = 0; i < listStar.size(); ++i) {
        Image* star = listStar[i].get();
        if (!star) continue;
        star->setAlpha(1.f);
        star->gameObject()->setActive(int(i) < shownStars_);
    }
    // The range check guards the index: a count of 3 fades listStar[2], while 0 stars, or more
    // stars than images, fades none.
    if (shownStars_ >= 1 && size_t(shownStars_) <= listStar.size())
        if (Image* newest = listStar[size_t(shownStars_ - 1)].get()) {
            // Made transparent right away, not when the tween starts, so the star stays unseen
            // during the 0.2 s delay and then fades in over 1 s.
            newest->setAlpha(0.f);
            Tween::fade(newest, 1.f, kStarFadeDuration).setDelay(kStarFadeDelay).setEase(Ease::OutQuad).setLink(gameObject());
        }
    refresh();
    return this;
}

void ILvHeroPreview::updateUi() {
    if (Slider* bar = hpBar.get()) bar->setValueWithoutNotify(hero_ ? hero_->hpPercent() : 0.f);
}

void ILvHeroPreview::onClick() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
        if (hero_) showPopupHeroInfoInGame(*canvas, hero_.get());
}

namespace {
// Common body of the activate methods. A missing part is ignored and the cell is returned, so
// calls can be chained.
ILvHeroPreview* activate(ILvHeroPreview* cell, GameObject* part, bool isActive) {
    if (part) part->setActive(isActive);
    return cell;
}
} // namespace

ILvHeroPreview* ILvHeroPreview::activateContainer(bool isActive) { return activate(this, container.get(), isActive); }
ILvHeroPreview* ILvHeroPreview::activateShadow(bool isActive) {
    return activate(this, shadow ? shadow->gameObject() : nullptr, isActive);
}
ILvHeroPreview* ILvHeroPreview::activateHpBar(bool isActive) {
    return activate(this, hpBar ? hpBar->gameObject() : nullptr, isActive);
}
ILvHeroPreview* ILvHeroPreview::activateGroupClass(bool isActive) { return activate(this, groupClass.get(), isActive); }
ILvHeroPreview* ILvHeroPreview::activateGroupStar(bool isActive) { return activate(this, groupStar.get(), isActive); }

// The bar is updated first because it also handles a missing hero, by showing 0; the label needs
// the hero and its asset and otherwise keeps its text.
void ILvHeroPreview::refresh() {
    updateUi();
    Text* text = label.get();
    if (!text || !hero_ || !hero_->heroAsset) return;
    // Stars as the hero cards show them, not a row of asterisks.
    std::string stars;
    for (int i = 0; i < shownStars_; ++i) stars += "\u2605";
    // The casts drop the fraction: 87.6 HP out of 120 reads 87/120.
    text->setText(hero_->heroAsset->displayName + " " + stars + "\n" +
                  std::to_string(int(hero_->hp())) + "/" + std::to_string(int(hero_->maxHp())));
}

void ILvHeroPreview::OnEvent(OnHeroUpdateHpEvent record) {
    // Both assets are checked before their ids are compared. The match is by asset id, so the
    // event may carry a different RHero object than the one held here.
    if (!record.hero || !record.hero->heroAsset || !hero_ || !hero_->heroAsset) return;
    if (record.hero->heroAsset->id != hero_->heroAsset->id) return;
    if (Slider* bar = hpBar.get()) bar->setValueWithoutNotify(record.hero->hpPercent());
    refresh();
}

} // namespace Keldo
