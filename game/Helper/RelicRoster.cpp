/*
 * Joins the relic data of the registry with the player's stored levels, cards and formation. The
 * static methods reach the stores through the published object, so lateInit has to run before
 * levels, upgrades or buffs are asked for. An upgrade checks level and cards, takes the gold, then
 * changes the stores and tells quests, listeners and achievements. Texts and buffs are worked out
 * from the current level on each call.
 */
#include "Helper/RelicRoster.h"

#include "AssetData/PersistenceAsset.h"
#include "Helper/AchievementProgress.h"
#include "Helper/BuffText.h"
#include "Helper/HeroRoster.h"
#include "Helper/QuestProgress.h"
#include "Helper/ResourceCoin.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/core/Assert.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace Keldo {

namespace {

std::vector<RelicAsset>& registryRelics() { return PersistenceAsset::instance().listRelic; }

} // namespace

RelicRoster::RelicRoster() : mPrefKey(PrefKeyFamily::RelicHelper) {}

RelicRoster::~RelicRoster() {
    // Only the published object clears the pointer; destroying an older one leaves a newer one's
    // stores in place.
    if (published_ == this) published_ = nullptr;
}

void RelicRoster::lateInit() {
    published_ = this;
    mLevel.init(defaultRelicIds(), kMaxRelicLevel, {mPrefKey});
    // The card store is given the level store's address, so both have to stay members of the same
    // living object.
    mReserveCard.init(&mLevel, {mPrefKey});
    mFormation.init(&RelicRoster::getRelicAsset, kFormationSlots, kFormationCount, {mPrefKey});
    mFormation.setupDefault(defaultRelicIds());
}

LevelStore& RelicRoster::relicLevelStore() {
    KELDO_ASSERT(published_ != nullptr, "RelicRoster used before lateInit");
    return published_->mLevel;
}

ReservedCards<RelicRoster>& RelicRoster::reservedCards() {
    KELDO_ASSERT(published_ != nullptr, "RelicRoster used before lateInit");
    return published_->mReserveCard;
}

FormationSlots<RelicRoster, RelicAsset>& RelicRoster::relicFormation() {
    KELDO_ASSERT(published_ != nullptr, "RelicRoster used before lateInit");
    return published_->mFormation;
}

const std::vector<int>& RelicRoster::defaultRelicIds() {
    static const std::vector<int> ids = {1, 2};
    return ids;
}

// The pointer leads into the registry's own vector, so it holds only while that list is neither
// resized nor replaced.
RelicAsset* RelicRoster::getRelicAsset(int id) {
    for (RelicAsset& relic : registryRelics())
        if (relic.id == id) return &relic;
    return nullptr;
}

int RelicRoster::getRelicLevel(const RelicAsset& relic) { return relicLevelStore().getLevel(relic.id, 0); }

int RelicRoster::getRandomRelicId() {
    const std::vector<RelicAsset>& relics = registryRelics();
    // An empty registry has no index to draw.
    if (relics.empty()) return 0;
    return relics[size_t(Engine::Random::range(0, int(relics.size())))].id;
}

int RelicRoster::getUpgradeGoldCostByLevel(int currentLevel) { return HeroRoster::getUpgradeGoldCostByLevel(currentLevel); }

int RelicRoster::getUpgradeCardCost(const RelicAsset& relic) { return getRelicLevel(relic); }

int RelicRoster::getUpgradeGoldCost(Grade grade, int currentLevel) {
    return HeroRoster::getUpgradeGoldCost(grade, currentLevel);
}

bool RelicRoster::canUpgrade(const RelicAsset& relic) {
    int level = getRelicLevel(relic);
    // The level >= 1 test matters because a relic not owned costs 0 cards and would pass the card
    // test with none. At level 3 it takes 3 spare cards.
    return level >= 1 && level < kMaxRelicLevel && reservedCards().getReservedCards(relic.id) >= getUpgradeCardCost(relic);
}

bool RelicRoster::upgradeRelic(RelicAsset& relic) {
    int level = getRelicLevel(relic);
    if (level >= kMaxRelicLevel) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(kMaxLevelToast, 1.5f);
        return false;
    }
    if (!canUpgrade(relic)) return false;
    // Gold is the last condition, so a relic short of cards costs nothing.
    if (!ResourceCoin::tryToConsume(getUpgradeGoldCostByLevel(level))) return false;
    QuestProgress::countStepForQuest(TimedRewardId::QdEnhanceArtifact, 1);
    // Cards are paid before the level rises because the cost is read from the current level: going
    // from 3 to 4 costs 3, but after the upgrade this would read 4.
    reservedCards().updateReservedCard(relic.id, -getUpgradeCardCost(relic));
    relicLevelStore().upgrade(relic.id);
    // Raised after the stores have changed, so listeners read the new level and card count.
    EventBus::TriggerEvent(OnRelicDataChanged{&relic});
    AchievementProgress::increasingValue(AchievementType::UpgradeArtifact, 1.f);
    return true;
}

std::string RelicRoster::getStringRelicEffect(const RelicAsset& relic, int level) {
    // Buff values count upgrades from 0, so level 1 shows the base value.
    return BuffText::getStringBuffEffect(relic.listBuffFormation, level - 1, false, "");
}

BuffHolder RelicRoster::buildOutterBuff() {
    BuffHolder holder;
    for (const RelicAsset& relic : registryRelics()) {
        int level = getRelicLevel(relic);
        // Level 0 is not owned and would pass -1 as the upgrade count below.
        if (level < 1) continue;
        for (const BuffIncrement& increment : relic.listBuffFormation) BuffText::addBuffTo(holder, increment, level - 1);
    }
    return holder;
}

float RelicRoster::getValueIncrement(const ValueIncrement& v, int level, float multiplier) {
    // With value 10, increment 2 and interval 1, level 4 gives 10 + 2 x 3 = 16, and a multiplier
    // of 0.5 makes it 8.
    return v.getValue(level - 1) * multiplier;
}

} // namespace Keldo
