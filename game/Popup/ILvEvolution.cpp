/*
 * Builds the offers of an evolution option, lists them in a panel and swaps the hero for one of
 * them. ILvEvolution::setData must run first: it takes the player from the hero, then fills the
 * offers and the price that the button, the panel and the purchase all read. The panel shows the
 * same RHero objects that the purchase draws from, so the star on a cell is the star the player
 * gets.
 */
#include "Popup/ILvEvolution.h"

#include "AssetData/PersistenceAsset.h"
#include "Game/Core/IngameResourceHolder.h"
#include "Game/Core/Player.h"
#include "Game/Core/RHero.h"
#include "Helper/HeroRoster.h"
#include "ZorvFoundation/Ui/ButtonText.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/ListExtensions.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

namespace {
// A key without an entry leaves the image's current sprite in place.
template <typename Map, typename Key> void setIcon(Image* image, const Map& map, Key key) {
    if (!image) return;
    if (const std::string* sprite = map.find(key)) image->setSprite(*sprite);
}
} // namespace

void ILvHeroEvoluable::remapReferences(const CloneMap& map) {
    frame = map.map(frame);
    preview = map.map(preview);
    elemental = map.map(elemental);
    profession = map.map(profession);
    textPower = map.map(textPower);
    for (auto& s : listStar) s = map.map(s);
}

void ILvHeroEvoluable::setData(std::shared_ptr<RHero> hero) {
    hero_ = std::move(hero);
    // Without a hero or its asset the cell keeps whatever it showed before.
    if (!hero_ || !hero_->heroAsset) return;
    const HeroAsset& asset = *hero_->heroAsset;
    const PersistenceAsset& registry = PersistenceAsset::instance();
    if (Image* f = frame.get())
        if (IngameResourceHolder* holder = IngameResourceHolder::instance()) {
            auto it = holder->mapFrameGradeCardBattle.find(asset.grade);
            if (it != holder->mapFrameGradeCardBattle.end()) f->setSprite(it->second);
        }
    if (Image* p = preview.get()) p->setSprite(asset.preview.empty() ? "hero " + asset.displayName : asset.preview);
    setIcon(elemental.get(), registry.mapElemental, asset.elemental);
    setIcon(profession.get(), registry.mapProfession, asset.profession);
    if (Text* power = textPower.get()) power->setText(std::to_string(HeroRoster::calculateHeroPower(*hero_)));
    // Stars light from the front: at star 2, entries 0 and 1 are active and the rest are hidden.
    for (size_t i = 0; i < listStar.size(); ++i)
        if (Image* star = listStar[i].get()) star->gameObject()->setActive(int(i) < hero_->star());
}

void PanelShowHeroesEvoluable::remapReferences(const CloneMap& map) {
    content = map.map(content);
    for (auto& c : listItem) c = map.map(c);
}

void PanelShowHeroesEvoluable::show(const std::vector<std::shared_ptr<RHero>>& heroes) {
    gameObject()->setActive(true);
    // Starting from zero makes the panel pop in again on each call, also when it was already open.
    transform()->setLocalScale({0, 0, 0});
    Tween::scale(transform(), 1.f, kShowDuration).setEase(Ease::OutBack).setLink(gameObject());
    for (size_t i = 0; i < heroes.size(); ++i) {
        if (i >= listItem.size()) {
            if (!Templates::has(prefab)) {
                Log::once("evoluable:" + prefab, "PanelShowHeroesEvoluable: no cell template '" + prefab + "'");
                break;
            }
            GameObject* copy = Templates::instantiate(prefab, content ? content.get() : transform());
            // The entry is added even if the copy lacks the component, which keeps cell i paired
            // with hero i; the null check below skips it.
            listItem.emplace_back(copy->getComponent<ILvHeroEvoluable>());
        }
        if (ILvHeroEvoluable* cell = listItem[i].get()) {
            cell->gameObject()->setActive(true);
            cell->setData(heroes[i]);
        }
    }
    // Cells left from a longer list are hidden, not destroyed: after five heroes, a call with two
    // hides cells 2 to 4.
    for (size_t i = heroes.size(); i < listItem.size(); ++i)
        if (ILvHeroEvoluable* cell = listItem[i].get()) cell->gameObject()->setActive(false);
    if (auto* rect = dynamic_cast<RectTransform*>(content.get())) layoutNow(rect);
}

void PanelShowHeroesEvoluable::Close() { gameObject()->setActive(false); }

void ILvEvolution::remapReferences(const CloneMap& map) {
    icon = map.map(icon);
    buttonPrice = map.map(buttonPrice);
    panel_ = map.map(panel_);
}

ILvEvolution* ILvEvolution::setData(Ref<PanelShowHeroesEvoluable> panel, std::shared_ptr<RHero> hero) {
    panel_ = panel;
    hero_ = std::move(hero);
    // Set before the candidates and the button, which both read it. Without a hero it is null,
    // which leaves the button disabled.
    player_ = Ref<Player>(hero_ ? hero_->player() : nullptr);
    buildCandidates();
    refreshButton();
    return this;
}

void ILvEvolution::buildCandidates() {
    listHeroResult.clear();
    price = 0;
    if (!hero_ || !hero_->heroAsset) return;
    const HeroAsset& asset = *hero_->heroAsset;
    const PersistenceAsset& registry = PersistenceAsset::instance();
    const int basePrice = HeroRoster::getPriceDiamond(asset.grade);
    switch (evolutionType) {
    case EvolutionType::Random: price = basePrice; break;
    case EvolutionType::Class:
        // With a grade price of 20, Class and Elemental cost 30 while Random stays at 20.
        price = basePrice + kTargetedExtraPrice;
        setIcon(icon.get(), registry.mapProfession, asset.profession);
        break;
    case EvolutionType::Elemental:
        price = basePrice + kTargetedExtraPrice;
        setIcon(icon.get(), registry.mapElemental, asset.elemental);
        break;
    // Other types leave with price 0 and an empty list, so a click on the button does nothing.
    default: return;
    }
    const Grade next = Grade(int(asset.grade) + 1);
    Player* player = player_.get();
    for (const HeroAsset* candidate : HeroRoster::listHeroAssetOwned) {
        if (!candidate || candidate->grade != next) continue;
        if (evolutionType == EvolutionType::Class && candidate->profession != asset.profession) continue;
        if (evolutionType == EvolutionType::Elemental && candidate->elemental != asset.elemental) continue;
        const RHero* held = player ? player->findHero(candidate->id) : nullptr;
        if (held && held->heroAsset->grade == Grade::Legendary && held->star() >= 3) continue;
        auto offer = std::make_shared<RHero>();
        // A hero held at star 1 is offered at star 2; one not held is offered at star 1.
        offer->setData(player, candidate, held ? held->star() + 1 : 1);
        listHeroResult.push_back(std::move(offer));
    }
}

void ILvEvolution::refreshButton() {
    ButtonText* button = buttonPrice.get();
    if (!button) return;
    button->setText(std::to_string(price));
    Player* player = player_.get();
    // Worked out only when setData runs, so the click compares the diamonds again.
    button->setInteractable(player && player->currencyDiamondInt() >= price);
}

void ILvEvolution::onClickButtonEvolution() {
    Player* player = player_.get();
    if (listHeroResult.empty() || !player || !hero_) return;
    // The price is compared before the grant is asked for, so a click that can't be paid never
    // takes one.
    if (player->currencyDiamondInt() < price || !Popup::takeGrant(this)) return;
    std::shared_ptr<RHero> chosen = ListExtensions::sampleOne(listHeroResult);
    // This copy keeps the old hero alive through the swap, even if hero_ is replaced meanwhile.
    const std::shared_ptr<RHero> old = hero_;
    player->onRemoveHero(*old);
    player->onPurchasedHero(chosen);
    player->updateGem(-float(price), true);
    // Called last, so the listener sees the new hero in place and the diamonds already deducted.
    if (onEvolved) onEvolved();
}

void ILvEvolution::onClickShowHeroEvoluable() {
    if (PanelShowHeroesEvoluable* panel = panel_.get()) panel->show(listHeroResult);
}

} // namespace Keldo
