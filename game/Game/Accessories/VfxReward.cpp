/*
 * Plays the effects that carry a reward to the player. The shared flight keeps a callback in
 * pending_ and pays it out through deliver(), at the end of the flight or when the object is
 * switched off early. The card effects fill in pictures, texts and stars in setData and use that
 * flight as it is. Coins and diamonds replace showVfx: they credit the amount at once and hand the
 * callback to the on-screen counter. setData has to run before showVfx, because it stores the
 * amount and puts the rising part back at its start.
 */
#include "Game/Accessories/VfxReward.h"

#include "AssetData/PersistenceAsset.h"
#include "Game/Accessories/UiIngameCoin.h"
#include "Game/Core/Inventory.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/RHero.h"
#include "Helper/BonusCardRules.h"
#include "Helper/TextFormat.h"
#include "Popup/ILvHeroPreview.h"
#include "Popup/ILvMagicCardInventory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

namespace {

// A missing image or a null sprite name leaves the picture as it was, so a registry lookup can be
// passed straight in.
void setSprite(const Ref<Image>& image, const std::string* sprite) {
    if (Image* i = image.get(); i && sprite) i->setSprite(*sprite);
}

void setText(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->setText(text);
}

// With five stars and a count of 3, indices 0 to 2 go on and 3 and 4 go off. A count past the end
// lights them all; 0 or less lights none. A null slot is skipped but still uses up its index.
void showStars(const std::vector<Ref<GameObject>>& stars, int count) {
    for (size_t i = 0; i < stars.size(); ++i)
        if (GameObject* star = stars[i].get()) star->setActive(int(i) < count);
}

int countShown(const std::vector<Ref<GameObject>>& stars) {
    int shown = 0;
    for (const auto& s : stars)
        if (s && s->activeSelf()) ++shown;
    return shown;
}

void switchOff(const Ref<GameObject>& object) {
    if (GameObject* g = object.get()) g->setActive(false);
}

} // namespace

// A copy starts out with the original's references, so they are passed through the clone map here.
// Subclasses call this first, then remap their own; a new Ref field needs a line there too. Asset
// pointers are not remapped, as they point into the registry.
void VfxReward::remapReferences(const CloneMap& map) {
    move = map.map(move);
    jump = map.map(jump);
}

// The callback leaves pending_ before it runs, so a callback that switches this object off or
// shows it again cannot be run twice. The explicit null is needed because a moved-from
// std::function has no defined content.
void VfxReward::deliver() {
    std::function<void()> callback = std::move(pending_);
    pending_ = nullptr;
    if (callback) callback();
}

// Delivers before switching off, so onDisable then finds nothing left to run. During the callback
// isShowing() is still true.
void VfxReward::finish() {
    flight_ = {};
    deliver();
    showing_ = false;
    gameObject()->setActive(false);
}

void VfxReward::onDisable() {
    // Switched off mid-flight (a scene leaving, a reuse): what it carries still arrives.
    flight_.kill(false);
    // Cleared before delivering, unlike in finish(): a callback run from here already sees
    // isShowing() as false.
    showing_ = false;
    deliver();
}

void VfxReward::showVfx(Vec3 fromPos, Vec3 toPos, std::function<void()> callback) {
    Transform* mover = move.get();
    // With nothing to move there is no flight, and the callback runs within this call.
    if (!mover) {
        pending_ = std::move(callback);
        finish();
        return;
    }
    // On reuse in mid-flight the earlier reward is paid out before its callback is overwritten.
    deliver();
    pending_ = std::move(callback);
    showing_ = true;
    mover->setPosition(fromPos);
    transform()->setLocalScale({0, 0, 0});
    Ref<VfxReward> self(this);
    // Appended steps follow one another and joined ones start with the last appended step: scale
    // in from 0 to 0.5 s, rest until 1.0 s, fly until 1.6 s. The arc takes half the flight time
    // for each of its two loops, 0.3 s up and 0.3 s down, so it lands together with the move.
    flight_ = TweenSequence::create();
    flight_.append(Tween::scale(transform(), 1.f, 0.5f).setEase(Ease::OutQuart)).appendInterval(0.5f);
    flight_.append(Tween::move(mover, toPos, kFlightTime).setEase(Ease::InQuad));
    if (Transform* arc = jump.get())
        flight_.join(Tween::localMoveY(arc, 400.f, kFlightTime / 2.f).setEase(Ease::OutCirc).setLoops(2, LoopType::Yoyo));
    flight_.join(Tween::scale(mover, 0.3f, kFlightTime).setEase(Ease::OutQuad));
    // The Ref is looked up again at the end, so an effect destroyed meanwhile is left alone.
    flight_.setLink(gameObject(), LinkBehaviour::KillOnDisable).onComplete([self] {
        if (VfxReward* vfx = self.get()) vfx->finish();
    });
}

void VfxCoin::setData(int id) {
    setText(textCoinValue, TextFormat::formatNumber(id, kAmountPrefix, kAmountSuffix));
    amount = id;
    if (Transform* mover = move.get()) mover->setLocalPosition({0, 0, 0});
}

void VfxCoin::showVfx(Vec3 fromPos, Vec3, std::function<void()> callback) {
    // Credited before anything is animated, so the amount does not depend on the icons landing.
    // The callback never goes into pending_, so the inherited onDisable has nothing to deliver for
    // coins.
    if (PlayerMain* player = PlayerMain::instance()) player->updateCoin(float(amount), false);
    if (UiIngameCoin* counter = UiIngameCoin::instance())
        counter->showEffectGetCoinVisually(fromPos, nullptr, std::move(callback));
    else {
        // Without a counter nothing else would show the new total or run the callback, so both
        // happen here at once.
        if (PlayerMain* player = PlayerMain::instance()) player->refreshCurrencyUi();
        if (callback) callback();
    }
    Ref<GameObject> self(gameObject());
    // The rise is relative, which is why setData resets the local position: a reused effect would
    // otherwise start 150 higher each time. The object goes off after 1.2 s, delay included.
    if (Transform* mover = move.get())
        Tween::localMoveY(mover, 150.f, 1.f).setRelative().setEase(Ease::OutQuad).setDelay(0.2f).onComplete([self] {
            switchOff(self);
        });
    else
        gameObject()->setActive(false);
}

void VfxCoin::remapReferences(const CloneMap& map) {
    VfxReward::remapReferences(map);
    textCoinValue = map.map(textCoinValue);
}

void VfxDiamond::setData(int id) {
    setText(textCoinValue, TextFormat::formatNumber(id, VfxCoin::kAmountPrefix, VfxCoin::kAmountSuffix));
    amount = id;
    if (Transform* mover = move.get()) mover->setLocalPosition({0, 0, 0});
}

void VfxDiamond::showVfx(Vec3 fromPos, Vec3, std::function<void()> callback) {
    if (PlayerMain* player = PlayerMain::instance()) player->updateGem(float(amount), false);
    if (UiInGameDiamond* counter = UiInGameDiamond::instance())
        counter->showEffectGetDiamondVisually(fromPos, nullptr, std::move(callback));
    else {
        if (PlayerMain* player = PlayerMain::instance()) player->refreshCurrencyUi();
        if (callback) callback();
    }
    Ref<GameObject> self(gameObject());
    // Here the target is an absolute local height of 150; it makes a rise of 150 because setData
    // has put the mover at 0.
    if (Transform* mover = move.get())
        Tween::localMoveY(mover, 150.f, kTextRiseTime).setEase(Ease::OutQuad).onComplete([self] { switchOff(self); });
    else
        gameObject()->setActive(false);
}

void VfxDiamond::remapReferences(const CloneMap& map) {
    VfxReward::remapReferences(map);
    textCoinValue = map.map(textCoinValue);
}

void VfxHeroCard::setData(int id) {
    const PersistenceAsset& registry = PersistenceAsset::instance();
    heroAsset = nullptr;
    // The pointer refers to the registry's own entry, not a copy. The search runs to the end, so
    // the last of several equal ids wins.
    for (const HeroAsset& hero : registry.listHero)
        if (hero.id == id) heroAsset = &hero;
    int star = 1;
    if (Inventory* inventory = Inventory::instance())
        for (const auto& cell : inventory->listHeroPreview()) {
            const ILvHeroPreview* preview = cell.get();
            const RHero* held = preview ? preview->hero() : nullptr;
            if (held && held->heroAsset && held->heroAsset->id == id) {
                star = held->star();
                break;
            }
        }
    // An unknown id leaves the earlier texts and pictures in place; the stars are still set below.
    if (heroAsset) {
        setText(textName, heroAsset->displayName);
        setSprite(icon, &heroAsset->preview);
        setSprite(ribbon, registry.mapRibbonGrade.find(heroAsset->grade));
        setSprite(imageFrame, registry.mapHeroCardGrade.find(heroAsset->grade));
        setSprite(elemental, registry.mapElemental.find(heroAsset->elemental));
        setSprite(profession, registry.mapProfession.find(heroAsset->profession));
    }
    showStars(listStar, star);
}

int VfxHeroCard::shownStars() const { return countShown(listStar); }

void VfxHeroCard::remapReferences(const CloneMap& map) {
    VfxReward::remapReferences(map);
    imageFrame = map.map(imageFrame);
    ribbon = map.map(ribbon);
    icon = map.map(icon);
    elemental = map.map(elemental);
    profession = map.map(profession);
    textName = map.map(textName);
    textPower = map.map(textPower);
    for (auto& s : listStar) s = map.map(s);
}

void VfxMagicCard::setData(int id) {
    const PersistenceAsset& registry = PersistenceAsset::instance();
    magicCardAsset = nullptr;
    for (const MagicCardAsset& card : registry.listMagicCardAsset)
        if (card.id == id) magicCardAsset = &card;
    int level = 1;
    if (Inventory* inventory = Inventory::instance())
        for (const auto& cell : inventory->listMagicCardInventory) {
            const ILvMagicCardInventory* slot = cell.get();
            const RMagicCard* held = slot ? slot->card() : nullptr;
            // Matched by asset address rather than by id, so the held card must point at the very
            // registry entry found above.
            if (held && magicCardAsset && held->magicCardAsset == magicCardAsset) {
                level = held->starCount;
                break;
            }
        }
    // The level sets both the text and the stars: a card held at 3 shows its values for level 3
    // and three stars.
    if (magicCardAsset) {
        setText(textName, magicCardAsset->cardName);
        setSprite(icon, &magicCardAsset->cardIcon);
        setSprite(ribbon, registry.mapRibbonGrade.find(magicCardAsset->grade));
        setSprite(imageFrame, registry.mapHeroCardGrade.find(magicCardAsset->grade));
        setText(textContent, magicCardAsset->valueIncrement.getFormattedContent(level, SignOption::Never));
    }
    showStars(listStar, level);
}

int VfxMagicCard::shownStars() const { return countShown(listStar); }

void VfxMagicCard::remapReferences(const CloneMap& map) {
    VfxReward::remapReferences(map);
    imageFrame = map.map(imageFrame);
    ribbon = map.map(ribbon);
    icon = map.map(icon);
    textName = map.map(textName);
    textContent = map.map(textContent);
    for (auto& s : listStar) s = map.map(s);
}

void VfxBonusCard::setData(int id) {
    bonusCardAsset = nullptr;
    for (const BonusCardAsset& card : PersistenceAsset::instance().listBonusCardAsset)
        if (card.id == id) bonusCardAsset = &card;
    // An unknown id keeps whatever the card showed before.
    if (!bonusCardAsset) return;
    setSprite(icon, &bonusCardAsset->cardIcon);
    setText(textName, bonusCardAsset->cardName);
    setText(textDescription, BonusCardRules::getDescription(*bonusCardAsset));
}

void VfxBonusCard::remapReferences(const CloneMap& map) {
    VfxReward::remapReferences(map);
    icon = map.map(icon);
    textName = map.map(textName);
    textDescription = map.map(textDescription);
}

void VfxBonusDiscountCard::startAnim(std::function<void()> action) {
    GameObject* card = cardDiscount.get();
    Ref<GameObject> self(gameObject());
    // The action runs first and may itself remove the effect, so the object is looked up only
    // afterwards. Without a card this runs at once.
    auto done = [self, action = std::move(action)] {
        if (action) action();
        if (GameObject* g = self.get()) destroy(g);
    };
    if (!card) {
        done();
        return;
    }
    TweenSequence::create()
        .append(Tween::localMoveY(card->transform(), 40.f, 1.f).setRelative().setEase(Ease::OutQuad))
        .join(Tween::scale(card->transform(), 1.3f, 1.f).setEase(Ease::OutQuad))
        .setLoops(2, LoopType::Yoyo)
        .setLink(gameObject())
        .onComplete(std::move(done));
}

} // namespace Keldo
