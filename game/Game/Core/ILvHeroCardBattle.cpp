/*
 * Draws the fight's hero cards and keeps their bars up to date. UiBattleCard::init hands each card
 * a hero from GcBattle, and setData draws the parts that stay fixed. From then on onGameFrame,
 * subscribed to GcVanto while the card is enabled, refreshes only the HP and skill bars. Changes
 * to stars or power therefore need activeStar or setData to be called again.
 */
#include "Game/Core/ILvHeroCardBattle.h"

#include "AssetData/HeroAsset.h"
#include "Game/Core/GcBattle.h"
#include "Game/Core/GcVanto.h"
#include "Game/Core/Heroes/HeroBattleToon.h"
#include "Game/Core/IngameResourceHolder.h"
#include "Game/Core/RHero.h"
#include "Helper/HeroRoster.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Keldo {

void ILvHeroCardBattle::remapReferences(const Engine::CloneMap& map) {
    frame = map.map(frame);
    preview = map.map(preview);
    elemental = map.map(elemental);
    profession = map.map(profession);
    hp = map.map(hp);
    cd = map.map(cd);
    textPower = map.map(textPower);
    power = map.map(power);
    black = map.map(black);
    for (auto& s : listStar) s = map.map(s);
}

void ILvHeroCardBattle::setData(std::shared_ptr<RHero> hero) {
    // Stored before anything is drawn, because activeStar and onGameFrame read hero_. A null hero
    // stops here, before any part of the card is switched on or off.
    hero_ = std::move(hero);
    if (!hero_) return;
    if (Engine::Image* p = preview.get()) p->gameObject()->setActive(true);
    if (Engine::Image* p = profession.get()) p->gameObject()->setActive(true);
    if (Engine::GameObject* p = power.get()) p->setActive(true);
    if (Engine::GameObject* b = black.get()) b->setActive(false);
    const HeroAsset* asset = hero_->heroAsset;
    if (asset) {
        const IngameResourceHolder* holder = IngameResourceHolder::instance();
        if (Engine::Image* f = frame.get()) {
            const auto* frames = holder ? &holder->mapFrameGradeCardBattle : nullptr;
            // The empty iterator only gives both branches one type; it is not compared when there
            // is no holder. A missing holder or grade falls back to a sprite name built from the
            // grade.
            auto it = frames ? frames->find(asset->grade) : decltype(frames->end()){};
            f->setSprite(frames && it != frames->end() ? it->second : "card frame " + std::string(enumName(asset->grade)));
        }
        if (Engine::Image* p = preview.get()) p->setSprite(asset->preview);
        if (Engine::Image* e = elemental.get()) e->setSprite(std::string("icon ") + std::string(enumName(asset->elemental)));
        if (Engine::Image* p = profession.get()) p->setSprite(std::string("icon ") + std::string(enumName(asset->profession)));
    }
    if (Engine::Text* t = textPower.get()) t->setText(std::to_string(HeroRoster::calculateHeroPower(*hero_)));
    activeStar();
    // Fills the bars at once instead of leaving old values until the next tick.
    onGameFrame();
}

void ILvHeroCardBattle::activeStar() {
    const int star = hero_ ? hero_->star() : 0;
    for (size_t i = 0; i < listStar.size(); ++i)
        if (Engine::Image* s = listStar[i].get()) s->gameObject()->setActive(int(i) < star);
}

void ILvHeroCardBattle::setValuHp(float value) {
    if (Engine::Slider* s = hp.get()) s->setValue(value);
}

void ILvHeroCardBattle::setValuCd(float value) {
    if (Engine::Slider* s = cd.get()) s->setValue(value);
}

void ILvHeroCardBattle::onEnable() {
    // The callback captures this card, so it is registered under the card's pointer, which
    // onDisable uses to remove it.
    if (GcVanto* gc = GcVanto::instance()) gc->onGameFrame.add(this, [this] { onGameFrame(); });
}

void ILvHeroCardBattle::onDisable() {
    if (GcVanto* gc = GcVanto::instance()) gc->onGameFrame.remove(this);
}

void ILvHeroCardBattle::onGameFrame() {
    if (!hero_) return;
    setValuHp(hero_->hpPercent());
    // A hero without a fighter keeps the last skill charge shown, while its HP still updates.
    if (const HeroBattleToon* fighter = hero_->heroBattleToon()) setValuCd(fighter->skillTimePercent());
}

void UiBattleCard::remapReferences(const Engine::CloneMap& map) {
    for (auto& c : listHeroCardBattle) c = map.map(c);
}

void UiBattleCard::init() {
    const GcBattle* battle = GcBattle::instance();
    if (!battle) return;
    // The shorter list sets the limit: 4 heroes and 6 cards fill cards 0 to 3 and leave the last
    // two alone.
    const size_t n = std::min(battle->listHero.size(), listHeroCardBattle.size());
    for (size_t i = 0; i < n; ++i)
        if (ILvHeroCardBattle* card = listHeroCardBattle[i].get()) card->setData(battle->listHero[i]);
}

} // namespace Keldo
