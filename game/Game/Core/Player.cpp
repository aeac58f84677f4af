/*
 * Holds one participant's run: coins, diamonds, the hero party, the magic-card row and the buffs
 * they give. The two getList methods make offers with their star already worked out. The
 * checkToAdd methods take one in for the main player, at once or when a reward flight lands, and
 * turn it away when the party or row is full. Adding or removing triggers events that Inventory
 * redraws from. Formation and card buffs are rebuilt whole from the current counts and cards, so
 * queries such as heroBuff just look up and add.
 */
#include "Game/Core/Player.h"

#include <algorithm>

#include "AssetData/PersistenceAsset.h"
#include "Game/Core/GcVanto.h"
#include "Game/Core/Inventory.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/RunPopups.h"
#include "Helper/BattleSession.h"
#include "Helper/BuffText.h"
#include "Helper/HeroRoster.h"
#include "Helper/MagicCardHelper.h"
#include "Popup/ILvHeroPreview.h"
#include "Popup/ILvMagicCardInventory.h"
#include "Popup/MetaShowVfxReward.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/ListExtensions.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Log.h"

namespace Keldo {

Player::Player(const Player& other) = default;

void Player::onCreate() { buildOuterBuff(); }

void Player::buildOuterBuff() { outterBuff = BattleSession::buildOutterBuff(); }

void Player::setData(UserProfile* user) {
    user_ = user;
    buildOuterBuff();
}

// Goes by runtime type: a bot is a Player that is not a PlayerMain. updateCardBuff chooses its
// path by this.
bool Player::isMain() const { return dynamic_cast<const PlayerMain*>(this) != nullptr; }

float Player::coinGainBonus() const { return getBuffValue(BuffEntity::Coin, StatType::ResourceGain).percent; }

// The exact amount keeps its fractions and the shown one is cut to a whole number from it, so
// small gains are not lost: adding 0.4 three times shows 0, 0 and then 1.
void Player::applyCurrency(float& exact, int& shown, float amount) {
    exact += amount;
    shown = int(exact);
}

bool Player::updateCoin(float amount, bool willAlsoUpdateUi) {
    // Tested against the exact balance, so spending precisely what is held passes. A refused spend
    // changes nothing and sends no UI event.
    if (amount < 0.f && -amount > currencyCoin_) {
        Engine::Log::warning("Player: a spend of " + std::to_string(-amount) + " coins exceeds the run's " +
                     std::to_string(currencyCoinInt_) + "; refused");
        return false;
    }
    // Gains alone are scaled, and the bonus is a fraction: at 0.2 a gain of 10 adds 12, while a
    // spend of 10 still takes 10.
    if (amount > 0.f) amount *= 1.f + coinGainBonus();
    applyCurrency(currencyCoin_, currencyCoinInt_, amount);
    if (willAlsoUpdateUi) EventBus::TriggerEvent(UpdateUiIngameCoinEvent{});
    return true;
}

// Works as updateCoin does, but gains come in unscaled.
bool Player::updateGem(float amount, bool willAlsoUpdateUi) {
    if (amount < 0.f && -amount > currencyDiamond_) {
        Engine::Log::warning("Player: a spend of " + std::to_string(-amount) + " diamonds exceeds the run's " +
                     std::to_string(currencyDiamondInt_) + "; refused");
        return false;
    }
    applyCurrency(currencyDiamond_, currencyDiamondInt_, amount);
    if (willAlsoUpdateUi) EventBus::TriggerEvent(UpdateUiInGameDiamond{});
    return true;
}

// Brings both counters up to date after changes made with willAlsoUpdateUi false.
void Player::refreshCurrencyUi() const {
    EventBus::TriggerEvent(UpdateUiIngameCoinEvent{});
    EventBus::TriggerEvent(UpdateUiInGameDiamond{});
}

// The pointer belongs to listHero and stays good only while the hero is kept alive there. Matching
// is by asset id, so another record of the same hero finds it.
RHero* Player::findHero(int heroAssetId) const {
    for (const auto& h : listHero)
        if (h && h->heroAsset && h->heroAsset->id == heroAssetId) return h.get();
    return nullptr;
}

namespace {
// The caps are checked again when a fly-in lands: another one may have filled the party or the
// row while it flew.
bool partyFull(const Player& player, const RHero& hero) {
    // A hero already held is let in even at the cap, since taking it again raises a star and adds
    // no entry. The asset must not be null; checkToAddToListHero tests that beforehand.
    return !player.findHero(hero.heroAsset->id) && int(player.listHero.size()) >= Player::kMaxHeroes;
}
bool rowFull(const Player& player, const RMagicCard& card) {
    return !player.findCard(card.magicCardAsset) && int(player.listCardStarHolder.size()) >= Player::kMaxMagicCards;
}
void openHeroRelease(std::shared_ptr<RHero> hero) {
    // goOn reports the end of the task. It waits for the popup to close, and is called directly
    // when no popup came up, so that the task still ends.
    RunPopups::queueTask(std::make_shared<QueuedTask>([hero](std::function<void()> goOn) {
        if (Popup* popup = RunPopups::showFairwellHero(hero))
            popup->setOnClosedListener(std::move(goOn));
        else
            goOn();
    }));
}
} // namespace

void Player::checkToAddToListHero(std::shared_ptr<RHero> hero, bool checkRunVfx, Engine::Vec3 from) {
    Player* main = PlayerMain::instance();
    // The main player receives the hero even when this is called on another one; this player steps
    // in only when there is no main.
    if (!main) main = this;
    if (!hero || !hero->heroAsset) return;
    if (partyFull(*main, *hero)) {
        openHeroRelease(hero);
        return;
    }
    Inventory* inventory = Inventory::instance();
    // Without a flight or an inventory to aim at, the hero joins straight away.
    if (!checkRunVfx || !inventory) {
        main->onPurchasedHero(hero);
        return;
    }
    ILvHeroPreview* preview = inventory->getILvHeroPreview(*hero);
    // The cell is made before the flight so that its position can be the target. Its container
    // stays hidden until the landing, so the hero does not show too early.
    if (!preview) {
        preview = inventory->spawnILvHeroPreivew(hero);
        if (preview) preview->activateContainer(false);
    }
    // The landing callback runs later, when the cell may be gone, so it holds a Ref and tests it
    // before use.
    Engine::Ref<ILvHeroPreview> previewRef(preview);
    Engine::Vec3 to = preview ? preview->transform()->position() : Engine::Vec3{};
    // True while the party lacks the hero, which means that the cell stands for an arrival still
    // to come. If the landing is refused, that cell must go.
    const bool spawnedForFlight = preview && !main->findHero(hero->heroAsset->id);
    MetaShowVfxReward::showReward(VfxRewardType::HeroCard, hero->heroAsset->id, from, to, [hero, previewRef, spawnedForFlight] {
        PlayerMain* p = PlayerMain::instance();
        if (p && partyFull(*p, *hero)) {
            if (Inventory* board = Inventory::instance(); board && spawnedForFlight && previewRef)
                board->removeHeroPreview(*previewRef.get());
            openHeroRelease(hero);
            return;
        }
        if (p) p->onPurchasedHero(hero);
        if (ILvHeroPreview* cell = previewRef.get()) cell->activateContainer(true)->fadeStar();
    });
}

void Player::onPurchasedHero(std::shared_ptr<RHero> newHero) {
    if (!newHero || !newHero->heroAsset) return;
    if (RHero* held = findHero(newHero->heroAsset->id)) {
        // A repeat raises the held hero by one star up to the cap. The counts stay as they are,
        // because formations count heroes and not copies.
        held->setData(this, held->heroAsset, std::min(held->star() + 1, kMaxHeroStar));
    } else {
        updateMapHeroCountElemental(newHero->heroAsset->elemental, +1);
        updateMapHeroCountProfession(newHero->heroAsset->profession, +1);
        // Reads the counts, so it must come after both updates above.
        buildMapBuffValueCombine();
        listHero.push_back(newHero);
    }
    // Comes after the list change, because Inventory looks the hero up in the party. For a repeat
    // this passes the offered record, not the held one, so a listener that needs the star has to
    // look it up.
    OnPurchaseHeroEvent::trigger(newHero.get());
}

void Player::onRemoveHero(const RHero& hero) {
    if (!hero.heroAsset) return;
    auto it = std::find_if(listHero.begin(), listHero.end(),
                           [&](const auto& h) { return h && h->heroAsset && h->heroAsset->id == hero.heroAsset->id; });
    if (it == listHero.end()) return;
    // Keeps the hero alive past the erase, for the event and for the element and profession read
    // below.
    std::shared_ptr<RHero> held = *it;
    listHero.erase(it);
    OnRemoveHero::trigger(held.get());
    updateMapHeroCountElemental(held->heroAsset->elemental, -1);
    updateMapHeroCountProfession(held->heroAsset->profession, -1);
    buildMapBuffValueCombine();
}

void Player::updateListHero(std::vector<std::shared_ptr<RHero>> newListHero) {
    // Walks a copy, since onRemoveHero erases from listHero during the loop.
    const std::vector<std::shared_ptr<RHero>> before = listHero;
    for (const auto& h : before) {
        // Kept means the same record: another record of the same hero in the new list does not
        // save the old one from removal.
        const bool kept = std::any_of(newListHero.begin(), newListHero.end(), [&](const auto& n) { return n == h; });
        if (!kept)
            onRemoveHero(*h);
        else
            OnHeroUpdateHpEvent::trigger(h.get());
    }
    listHero = std::move(newListHero);
}

// Cards are matched by the address of their asset. A null asset finds nothing.
RMagicCard* Player::findCard(const MagicCardAsset* asset) const {
    for (const auto& c : listCardStarHolder)
        if (c && asset && c->magicCardAsset == asset) return c.get();
    return nullptr;
}

// Zero means that the card is not held.
int Player::getCardStar(const MagicCardAsset& card) const {
    RMagicCard* held = findCard(&card);
    return held ? held->starCount : 0;
}

void Player::checkToAddMagicCard(std::shared_ptr<RMagicCard> card, bool checkRunVfx, Engine::Vec3 from) {
    Player* main = PlayerMain::instance();
    if (!main) main = this;
    if (!card || !card->magicCardAsset) return;
    if (rowFull(*main, *card)) {
        RunPopups::showFairwellMagicCard(card.get());
        return;
    }
    Inventory* inventory = Inventory::instance();
    if (!checkRunVfx || !inventory) {
        main->addMagicCard(card);
        return;
    }
    // For a repeat, the slot shows the held record, so this finds none and the next step puts the
    // offered record into that same slot. The purchase event at the landing then puts the held
    // record back. The slot may stay null when the row on screen has no place.
    ILvMagicCardInventory* slot = inventory->getSlotHolding(card.get());
    if (!slot) {
        slot = inventory->updateUIMagicCardInventory(card);
        if (slot) slot->setActiveContainer(false);
    }
    Engine::Ref<ILvMagicCardInventory> slotRef(slot);
    Engine::Vec3 to = slot ? slot->transform()->position() : Engine::Vec3{};
    MetaShowVfxReward::showReward(VfxRewardType::MagicCard, card->magicCardAsset->id, from, to, [card, slotRef] {
        PlayerMain* p = PlayerMain::instance();
        if (p && rowFull(*p, *card)) {
            // Resets the slot only if it still shows this record, as another card may have taken
            // it during the flight. The container is then shown again, having been hidden for the
            // flight.
            if (ILvMagicCardInventory* s = slotRef.get(); s && s->card() == card.get()) {
                s->setCardStarHolder();
                s->setActiveContainer(true);
            }
            RunPopups::showFairwellMagicCard(card.get());
            return;
        }
        if (p) p->addMagicCard(card);
        if (ILvMagicCardInventory* s = slotRef.get()) s->setActiveContainer(true);
    });
}

void Player::addMagicCard(std::shared_ptr<RMagicCard> card) {
    if (!card) return;
    if (RMagicCard* held = findCard(card->magicCardAsset)) {
        held->starCount = std::min(held->starCount + 1, kMaxCardStar);
        // The offered record shows the held copy's new count.
        card->starCount = held->starCount;
    } else {
        listCardStarHolder.push_back(card);
    }
    OnPurchaseMagicCardEvent::trigger(card.get());
    // Needed for a repeat as well as a new card, since a card's buff depends on its star.
    updateCardBuff();
}

void Player::removeMagicCard(const RMagicCard& card) {
    auto it = std::find_if(listCardStarHolder.begin(), listCardStarHolder.end(),
                           [&](const auto& c) { return c && c->magicCardAsset == card.magicCardAsset; });
    if (it == listCardStarHolder.end()) return;
    // Keeps the card alive after the erase, so the event can still point to it.
    std::shared_ptr<RMagicCard> held = *it;
    listCardStarHolder.erase(it);
    // Runs before the event, so the buff is already without the card when the event is triggered;
    // addMagicCard does these two in the other order.
    updateCardBuff();
    OnRemoveMagicCard::trigger(held.get());
}

void Player::updateCardBuff() {
    std::vector<const MagicCardAsset*> assets;
    for (const auto& c : listCardStarHolder)
        if (c) assets.push_back(c->magicCardAsset);
    // The card helper reads stars from the run's main player; a bot's cards count at their own stars.
    if (isMain()) {
        magicCardBuff = MagicCardHelper::buildBuff(assets);
        return;
    }
    // Starts from an empty buff, so cards that left the row drop out and repeated calls do not
    // stack.
    MagicCardBuff buff;
    for (const auto& c : listCardStarHolder) {
        // Just the first value increment of a card is used, read at the card's own star; cards
        // without one add nothing.
        if (!c || !c->magicCardAsset || c->magicCardAsset->valueIncrement.listValue.empty()) continue;
        const auto& first = c->magicCardAsset->valueIncrement.listValue.front();
        buff.update(MagicCardHelper::buildTargetKey(*c->magicCardAsset), first.getValue(c->starCount), first.isPercentage);
    }
    magicCardBuff = buff;
}

// Covers the outer and inner buffs alone. Formation and card buffs have their own getters, and
// heroBuff joins them.
BuffValue Player::getBuffValue(BuffEntity entity, StatType stat) const {
    return outterBuff.getBuffValue(entity, stat) + innerBuff.getBuffValue(entity, stat);
}

BuffValue Player::getBuffValueMagicCard(BuffEntity entity, StatType stat, MagicCardId cardId, ElementType elemental) const {
    return magicCardBuff.getBuffValue(BuffText::buildTargetKey(entity, stat, cardId, elemental));
}

BuffValue Player::getBuffValueMagicCard(const MagicCardAsset& card) const {
    return magicCardBuff.getBuffValue(MagicCardHelper::buildTargetKey(card));
}

// A key that no formation has filled gives a zero buff.
BuffValue Player::getCombineBuffValueElemental(BuffEntity entity, StatType stat, ElementType elemental) const {
    auto it = mapBuffValueCombine_.find(BuffText::buildTargetKey(entity, stat, elemental));
    return it == mapBuffValueCombine_.end() ? BuffValue() : it->second;
}

BuffValue Player::getCombineBuffValueProfession(BuffEntity entity, StatType stat, Profession profession) const {
    auto it = mapBuffValueCombine_.find(BuffText::buildTargetKey(entity, stat, profession));
    return it == mapBuffValueCombine_.end() ? BuffValue() : it->second;
}

// Adds up a hero's buffs for one stat from general buffs, formations and cards. withAtkDefHp also
// brings in the general buff for the joint stat and the card buff for it under this element.
BuffValue Player::heroBuff(StatType s, ElementType e, Profession p, bool withAtkDefHp) const {
    BuffValue total = getBuffValue(BuffEntity::Hero, s);
    if (withAtkDefHp) total += getBuffValue(BuffEntity::Hero, StatType::AtkDefHp);
    total += getCombineBuffValueElemental(BuffEntity::Hero, s, e);
    total += getCombineBuffValueProfession(BuffEntity::Hero, s, p);
    total += getBuffValueMagicCard(BuffEntity::Hero, s, MagicCardId::None, ElementType::None);
    // The line above asks for cards with no element and this one for the hero's. The element
    // passed should therefore be a real one: with None both would read the same key and count it
    // twice.
    total += getBuffValueMagicCard(BuffEntity::Hero, s, MagicCardId::None, e);
    if (withAtkDefHp) total += getBuffValueMagicCard(BuffEntity::Hero, StatType::AtkDefHp, MagicCardId::None, e);
    return total;
}

// An element not seen before gets a new entry. One that falls to zero keeps its entry, and the
// rebuild then looks up its tier for a count of 0.
void Player::updateMapHeroCountElemental(ElementType e, int delta) {
    for (auto& [element, count] : mapHeroCountElemental_)
        if (element == e) {
            count += delta;
            return;
        }
    mapHeroCountElemental_.emplace_back(e, delta);
}

void Player::updateMapHeroCountProfession(Profession p, int delta) {
    for (auto& [profession, count] : mapHeroCountProfession_)
        if (profession == p) {
            count += delta;
            return;
        }
    mapHeroCountProfession_.emplace_back(p, delta);
}

void Player::addCombineBuffValue(const std::string& key, float value, bool isPercentage) {
    // A zero adds no key to the map. Flat and percentage amounts under one key add up separately.
    if (value == 0.f) return;
    BuffValue& entry = mapBuffValueCombine_[key];
    (isPercentage ? entry.percent : entry.value) += value;
}

namespace {
// The list of the highest threshold reached; thresholds are walked in their authored order.
const ListBuffFormation* tierFor(const BuffFormationAsset& asset, int count) {
    // With thresholds 2, 4 and 6, a count of 5 passes 2 and 4, stops at 6 and returns the list for
    // 4; a count of 1 returns null. Thresholds must rise, because the walk ends at the first one
    // above the count.
    const ListBuffFormation* tier = nullptr;
    for (const auto& entry : asset.mapBuffFormation.entries) {
        if (entry.first > count) break;
        tier = &entry.second;
    }
    return tier;
}
} // namespace

void Player::buildMapBuffValueCombine() {
    // Old sums are zeroed first, since the values below are added on. This also takes away a tier
    // that the party has dropped out of.
    for (auto& [key, value] : mapBuffValueCombine_) value = BuffValue();
    const auto& formations = PersistenceAsset::instance().listBuffFormationAsset;
    for (const auto& [element, count] : mapHeroCountElemental_) {
        for (const BuffFormationAsset& f : formations) {
            if (!f.isBuffElemental || f.elemental != element) continue;
            // The reached tier alone counts: lower ones are not added to it, so its list has to
            // carry the full bonus.
            if (const ListBuffFormation* tier = tierFor(f, count))
                for (const BuffFormation& b : tier->list)
                    addCombineBuffValue(BuffText::buildTargetKey(b.target.entity, b.target.stat, element), b.buffValue.value,
                                        b.buffValue.isPercentage);
            // The first formation for an element is the one used; later ones for the same element
            // are passed over.
            break;
        }
    }
    for (const auto& [profession, count] : mapHeroCountProfession_) {
        for (const BuffFormationAsset& f : formations) {
            if (f.isBuffElemental || f.profession != profession) continue;
            if (const ListBuffFormation* tier = tierFor(f, count))
                for (const BuffFormation& b : tier->list)
                    addCombineBuffValue(BuffText::buildTargetKey(b.target.entity, b.target.stat, profession),
                                        b.buffValue.value, b.buffValue.isPercentage);
            break;
        }
    }
}

// Draws a grade by weight, then a hero of that grade from the owned roster, without repeats. Each
// turn excludes a hero or drops a grade, so the loop ends, and the result can be shorter than
// amount when the heroes run out.
std::vector<std::shared_ptr<RHero>> Player::getListHeroStatusAvailable(int amount,
                                                                        const WeightedRandomizer<Grade>* summonRate) {
    // A copy, so the grades removed below stay in the caller's or the session's weights.
    WeightedRandomizer<Grade> pool = summonRate ? *summonRate : BattleSession::heroOfferGradeWeights;
    std::vector<const HeroAsset*> excluded;
    std::vector<std::shared_ptr<RHero>> result;
    GcVanto* gc = GcVanto::instance();
    while (int(result.size()) < amount && pool.Count() > 0) {
        const Grade grade = pool.getRandomObject();
        std::vector<const HeroAsset*> candidates;
        for (const HeroAsset* a : HeroRoster::listHeroAssetOwned)
            if (a && a->grade == grade && std::find(excluded.begin(), excluded.end(), a) == excluded.end())
                candidates.push_back(a);
        if (candidates.empty()) {
            // Drops a grade with nothing left to draw, or the loop could go on picking it without
            // end.
            pool.Remove(grade);
            continue;
        }
        const HeroAsset* asset = ListExtensions::sampleOne(candidates);
        // Done before the star check, so a hero already at the cap is passed over once and not
        // drawn again.
        excluded.push_back(asset);
        const int ofGrade = int(std::count_if(excluded.begin(), excluded.end(), [&](const HeroAsset* a) { return a->grade == grade; }));
        const int cap = gc ? gc->heroCountWithGrade(grade)
                           : int(std::count_if(PersistenceAsset::instance().listHero.begin(),
                                               PersistenceAsset::instance().listHero.end(),
                                               [&](const HeroAsset& a) { return a.grade == grade; }));
        // Once as many heroes were drawn as the grade has, it leaves the pool without waiting for
        // an empty draw.
        if (ofGrade >= cap) pool.Remove(grade);
        int star = 1;
        if (const RHero* held = findHero(asset->id)) {
            if (held->star() >= kMaxHeroStar) continue;
            // The offer shows the star that taking it leads to: a hero held at 2 is offered at 3,
            // and onPurchasedHero raises the held one from 2 to 3.
            star = held->star() + 1;
        }
        auto offer = std::make_shared<RHero>();
        offer->setData(this, asset, star);
        result.push_back(std::move(offer));
    }
    return result;
}

// Follows the same draw as the hero offers, but from the complete card list and with fixed grade
// weights.
std::vector<std::shared_ptr<RMagicCard>> Player::getListMagicCardAvailable(int amount) {
    WeightedRandomizer<Grade> pool = MagicCardHelper::spawningRateMagicCard;
    std::vector<const MagicCardAsset*> excluded;
    std::vector<std::shared_ptr<RMagicCard>> result;
    GcVanto* gc = GcVanto::instance();
    // Must stay a reference: the offers keep the addresses of these assets, and findCard compares
    // by address, so a copy would match no held card.
    const auto& cards = PersistenceAsset::instance().listMagicCardAsset;
    while (int(result.size()) < amount && pool.Count() > 0) {
        const Grade grade = pool.getRandomObject();
        std::vector<const MagicCardAsset*> candidates;
        for (const MagicCardAsset& a : cards)
            if (a.grade == grade && std::find(excluded.begin(), excluded.end(), &a) == excluded.end())
                candidates.push_back(&a);
        if (candidates.empty()) {
            pool.Remove(grade);
            continue;
        }
        const MagicCardAsset* asset = ListExtensions::sampleOne(candidates);
        excluded.push_back(asset);
        const int ofGrade = int(std::count_if(excluded.begin(), excluded.end(), [&](const MagicCardAsset* a) { return a->grade == grade; }));
        const int cap = gc ? gc->magicCardCountWithGrade(grade)
                           : int(std::count_if(cards.begin(), cards.end(), [&](const MagicCardAsset& a) { return a.grade == grade; }));
        if (ofGrade >= cap) pool.Remove(grade);
        int star = 1;
        if (const RMagicCard* held = findCard(asset)) {
            // The card is already excluded here, so one at full star uses up its draw without
            // filling a place in the result.
            if (held->starCount >= kMaxCardStar) continue;
            star = held->starCount + 1;
        }
        result.push_back(std::make_shared<RMagicCard>(asset, star));
    }
    return result;
}

} // namespace Keldo
