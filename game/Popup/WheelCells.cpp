/*
 * Fills the cells of the run's wheel, spin, tower and fate popups with their data and pictures. A
 * setData call stores the value or reward first and then updates whichever images are present, so
 * a cell with some references unset still works. The hero and magic-card spin slots also draw
 * their own offer from the player while being filled. Highlights and blinking stars are tweens
 * linked to the cell, and the remapReferences methods point a cloned cell at its own children.
 */
#include "Popup/WheelCells.h"

#include "AssetData/PersistenceAsset.h"
#include "AssetData/WaveBonusAsset.h"
#include "Game/Core/IngameResourceHolder.h"
#include "Game/Core/PlayerMain.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

namespace {
// Gives an empty name when there is no resource holder or the grade has no frame in its map.
std::string battleFrame(Grade grade) {
    const IngameResourceHolder* holder = IngameResourceHolder::instance();
    if (!holder) return {};
    auto it = holder->mapFrameGradeCardBattle.find(grade);
    return it == holder->mapFrameGradeCardBattle.end() ? std::string() : it->second;
}

// With five stars and a count of 3, stars 0 to 2 are shown and star 2 blinks endlessly between its
// alpha and 0.1. A count of 0 hides them all and starts no blink.
void showStars(const std::vector<Ref<Image>>& stars, int count, Component* link) {
    for (int i = 0; i < int(stars.size()); ++i)
        if (Image* star = stars[size_t(i)].get()) {
            star->gameObject()->setActive(i < count);
            if (i == count - 1) Tween::fade(star, 0.1f, 0.7f).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo).setLink(link);
        }
}

void show(Image* image, bool on) {
    if (image) image->gameObject()->setActive(on);
}
} // namespace

// Any kind other than kGoldKey counts as gems. The amount of the other currency keeps its earlier
// value.
void ILvWheel::setData(const std::string& kind, int amount) {
    show(icon.get(), false);
    const bool isGold = kind == kGoldKey;
    show(gold.get(), isGold);
    show(gem.get(), !isGold);
    (isGold ? goldAmount_ : gemAmount_) = amount;
}

// The reward is stored even when it is null or has no asset; the early return then leaves the
// pictures as they were.
void ILvWheel::setData(std::shared_ptr<RMagicCard> card) {
    magicCardReward_ = std::move(card);
    if (!magicCardReward_ || !magicCardReward_->magicCardAsset) return;
    if (Image* i = icon.get()) i->setSprite(magicCardReward_->magicCardAsset->cardIcon);
    if (Image* f = frameGrade.get()) f->setSprite(battleFrame(magicCardReward_->magicCardAsset->grade));
}

void ILvWheel::setData(std::shared_ptr<RHero> hero) {
    heroReward_ = std::move(hero);
    if (!heroReward_ || !heroReward_->heroAsset) return;
    const HeroAsset& asset = *heroReward_->heroAsset;
    if (Image* i = icon.get()) {
        i->setSprite(asset.preview);
        // Hero previews are shown at 1.4 times scale and 15 units below the local origin; the card
        // overload leaves the icon's transform alone.
        i->transform()->setLocalScale({1.4f, 1.4f, 1});
        i->transform()->setLocalPosition({0, -15, 0});
    }
    if (Image* f = frameGrade.get()) f->setSprite(battleFrame(asset.grade));
    const PersistenceAsset& registry = PersistenceAsset::instance();
    // The registry's find yields null for an element without a picture, and the icon then keeps
    // its sprite.
    if (Image* e = iconElemental.get())
        if (const std::string* s = registry.mapElemental.find(asset.elemental)) e->setSprite(*s);
    if (Image* p = iconProfession.get())
        if (const std::string* s = registry.mapProfession.find(asset.profession)) p->setSprite(*s);
    if (GameObject* c = professionContainer.get()) c->setActive(true);
}

void ILvWheel::setHasEnergy(bool on) {
    hasEnergy_ = on;
    if (Transform* m = markerEnergy.get()) m->gameObject()->setActive(on);
}

void ILvWheel::setActiveMarkerClaim() {
    if (Transform* m = markerClaimed.get()) m->gameObject()->setActive(true);
}

void ILvWheel::fadeInMarkerHighlight() {
    if (Image* h = markerHighlight.get()) {
        // A fade-out still running would pull the alpha down again after it is set to 1, so it is
        // ended first.
        TweenManager::killTarget(h);
        h->setAlpha(1.f);
    }
}

void ILvWheel::fadeOutMarkerHighlight() {
    if (Image* h = markerHighlight.get()) {
        // Ending the earlier tween keeps two fades from working on one image; the new one starts
        // from the current alpha.
        TweenManager::killTarget(h);
        Tween::fade(h, 0.f, 0.3f).setEase(Ease::Linear).setLink(this);
    }
}

void ItemCoinDiamonSpin::setData(int v, RewardTypeInGame r) {
    ILvItemGoldSpin::setData(v, r);
    if (Text* t = textValue.get()) t->setText(std::to_string(v));
}

void ItemHero::setData(int v, RewardTypeInGame r) {
    ILvItemGoldSpin::setData(v, r);
    PlayerMain* player = PlayerMain::instance();
    // Asks for a single offer. Without a player or an available hero the slot holds null, while
    // the value and reward stored by the base class stay valid.
    auto offers = player ? player->getListHeroStatusAvailable(1) : std::vector<std::shared_ptr<RHero>>{};
    hero = offers.empty() ? nullptr : offers.front();
    if (!hero || !hero->heroAsset) return;
    const HeroAsset& asset = *hero->heroAsset;
    // The frame comes from the slot's own map, unlike ILvWheel, which asks the resource holder.
    if (Image* f = frame.get())
        if (auto it = mapFrame.find(asset.grade); it != mapFrame.end()) f->setSprite(it->second);
    if (Image* p = preview.get()) p->setSprite(asset.preview);
    const PersistenceAsset& registry = PersistenceAsset::instance();
    if (Image* e = elemental.get())
        if (const std::string* s = registry.mapElemental.find(asset.elemental)) e->setSprite(*s);
    if (Image* p = profession.get())
        if (const std::string* s = registry.mapProfession.find(asset.profession)) p->setSprite(*s);
    showStars(listStar, hero->star(), this);
}

void ItemMagic::setData(int v, RewardTypeInGame r) {
    ILvItemGoldSpin::setData(v, r);
    PlayerMain* player = PlayerMain::instance();
    // Each call draws again and replaces the earlier card, so filling a slot twice can change its
    // offer.
    auto offers = player ? player->getListMagicCardAvailable(1) : std::vector<std::shared_ptr<RMagicCard>>{};
    starHolder = offers.empty() ? nullptr : offers.front();
    if (!starHolder || !starHolder->magicCardAsset) return;
    if (Image* f = frame.get())
        if (auto it = mapFrame.find(starHolder->magicCardAsset->grade); it != mapFrame.end()) f->setSprite(it->second);
    if (Image* p = preview.get()) p->setSprite(starHolder->magicCardAsset->cardIcon);
    showStars(listStar, starHolder->starCount, this);
}

std::string TrampolineData::getDescription() const {
    switch (type) {
    // A range of 1 reads "Jump up 1 floor", a range of 2 "Jump up 2 floors".
    case TrampolineType::NormalJump: return "Jump up " + std::to_string(jumpingRange) + " floor" + (jumpingRange < 2 ? "" : "s");
    case TrampolineType::JumpToCamp: return "Jump straight to the camp";
    case TrampolineType::Sacrifice: return "Sacrifice: one climber becomes two at the foot";
    case TrampolineType::JumpNBonus: return "Jump and win 10 climbing points";
    }
    // Reached when type holds a value outside the four enumerators.
    return {};
}

// Reads actionData, so that has to be filled first. Indexes 0 to 2 are stage 1 and 3 to 5 stage 2:
// index 4 with a range of 2 gives stage 2 and a target of 4.
void ILvTrampoline::setData(int index) {
    stage_ = index / 3 + 1;
    stagesCanJump_ = actionData.jumpingRange + stage_;
    rateSuccess_ = actionData.successRate;
}

void ILvTrampoline::setActiveMarkerGlow(bool on) {
    if (GameObject* g = markerGlow.get()) g->setActive(on);
}

// A null fate is stored too, but the icon then keeps its last picture.
void ILvFate::setData(const FateAsset* fate) {
    fate_ = fate;
    if (Image* i = icon.get(); i && fate) i->setSprite(fate->icon);
}

// A copied Ref still names the source's child until it is mapped, so a newly added child reference
// needs a line here as well. The rewards are not mapped: the copy constructor shares them.
void ILvWheel::remapReferences(const Keldo::Engine::CloneMap& map) {
    Keldo::Engine::Component::remapReferences(map);
    markerEnergy = map.map(markerEnergy);
    markerClaimed = map.map(markerClaimed);
    markerHighlight = map.map(markerHighlight);
    iconProfession = map.map(iconProfession);
    iconElemental = map.map(iconElemental);
    icon = map.map(icon);
    frameGrade = map.map(frameGrade);
    gold = map.map(gold);
    gem = map.map(gem);
    professionContainer = map.map(professionContainer);
}

void ItemCoinDiamonSpin::remapReferences(const Keldo::Engine::CloneMap& map) {
    ILvItemGoldSpin::remapReferences(map);
    textValue = map.map(textValue);
}

void ItemHero::remapReferences(const Keldo::Engine::CloneMap& map) {
    ILvItemGoldSpin::remapReferences(map);
    frame = map.map(frame);
    preview = map.map(preview);
    profession = map.map(profession);
    elemental = map.map(elemental);
    // Mapped in place, which keeps the star order that showStars relies on.
    for (auto& r : listStar) r = map.map(r);
}

void ItemMagic::remapReferences(const Keldo::Engine::CloneMap& map) {
    ILvItemGoldSpin::remapReferences(map);
    frame = map.map(frame);
    preview = map.map(preview);
    for (auto& r : listStar) r = map.map(r);
}

void ILvTrampoline::remapReferences(const Keldo::Engine::CloneMap& map) {
    Keldo::Engine::Component::remapReferences(map);
    markerGlow = map.map(markerGlow);
}

void ILvFate::remapReferences(const Keldo::Engine::CloneMap& map) {
    Keldo::Engine::Component::remapReferences(map);
    icon = map.map(icon);
}

} // namespace Keldo
