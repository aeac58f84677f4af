/*
 * Turns a running total of spent stamina into pass levels and tells, per reward track, whether an
 * index is claimed, ready or still in progress. The static fields mirror store entries: init loads
 * them, and later changes write field and entry together. After a change of the stamina total,
 * recompute must run, because the status checks compare against its result. The two pack flags
 * have no field and are read from the store on each query.
 */
#include "Helper/SurvivalPassTracker.h"

#include "ZorvFoundation/Utility/Saturated.h"
#include "engine/store/PreferenceStore.h"

namespace Keldo {

using Engine::PreferenceStore;

namespace {
// The key and the field must belong to the same track: the status checks read the field, while the
// next init reads the key. The index is stored as given, so a lower one makes rewards above it
// claimable again.
void storeIndex(const char* key, int& field, int index) {
    field = index;
    PreferenceStore::setInt(key, index);
    PreferenceStore::save();
}
} // namespace

void SurvivalPassTracker::init() {
    spentStamina_ = PreferenceStore::getInt(kSpentStaminaKey, 0);
    lastClaimedPassFreeIndex_ = PreferenceStore::getInt(kLastClaimedFreeKey, -1);
    lastClaimedPassVipIndex_ = PreferenceStore::getInt(kLastClaimedVipKey, -1);
    lastClaimedPassPremiumIndex_ = PreferenceStore::getInt(kLastClaimedPremiumKey, -1);
    recompute();
}

// With 95 stamina spent at 30 per level, nextPassIndex_ is about 3.17, the rounded index is 3 (the
// cast drops the fraction) and the progress is 5.
void SurvivalPassTracker::recompute() {
    nextPassIndex_ = static_cast<float>(spentStamina_ / double(kStaminaPerLevel));
    nextPassIndexRounded_ = static_cast<int>(nextPassIndex_);
    currentLevelStaminaProgress_ = spentStamina_ % kStaminaPerLevel;
}

void SurvivalPassTracker::onSpendStamina(int amount) {
    spentStamina_ = saturatedAdd(spentStamina_, amount);
    PreferenceStore::setInt(kSpentStaminaKey, spentStamina_);
    PreferenceStore::save();
    recompute();
}

void SurvivalPassTracker::setLastClaimedPassFreeIndex(int index) { storeIndex(kLastClaimedFreeKey, lastClaimedPassFreeIndex_, index); }

void SurvivalPassTracker::setLastClaimedPassVipIndex(int index) { storeIndex(kLastClaimedVipKey, lastClaimedPassVipIndex_, index); }

void SurvivalPassTracker::setLastClaimedPassPremiumIndex(int index) {
    storeIndex(kLastClaimedPremiumKey, lastClaimedPassPremiumIndex_, index);
}

bool SurvivalPassTracker::isPurchasedVipPack() { return PreferenceStore::getBool(kVipPackKey, false); }

void SurvivalPassTracker::setPurchasedVipPack() {
    PreferenceStore::setBool(kVipPackKey, true);
    PreferenceStore::save();
}

bool SurvivalPassTracker::isPurchasedPremiumPack() { return PreferenceStore::getBool(kPremiumPackKey, false); }

void SurvivalPassTracker::setPurchasedPremiumPack() {
    PreferenceStore::setBool(kPremiumPackKey, true);
    PreferenceStore::save();
}

// The claimed test comes first, so a last claimed index of 4 marks 0 to 4 as claimed whatever the
// stamina. With 95 spent and nothing claimed, 0 to 2 are ready and 3 is in progress. The pack
// flags play no part here.
DayRewardStatus SurvivalPassTracker::statusAgainst(int passIndex, int lastClaimedIndex) {
    if (passIndex <= lastClaimedIndex) return DayRewardStatus::Claimed;
    if (passIndex < nextPassIndexRounded_) return DayRewardStatus::ReadyClaim;
    return DayRewardStatus::InProgress;
}

DayRewardStatus SurvivalPassTracker::getPassFreeRewardStatus(int passIndex) { return statusAgainst(passIndex, lastClaimedPassFreeIndex_); }

DayRewardStatus SurvivalPassTracker::getPassVipRewardStatus(int passIndex) { return statusAgainst(passIndex, lastClaimedPassVipIndex_); }

DayRewardStatus SurvivalPassTracker::getPassPremiumRewardStatus(int passIndex) {
    return statusAgainst(passIndex, lastClaimedPassPremiumIndex_);
}

void SurvivalPassTracker::resetSurvivalPass() {
    spentStamina_ = 0;
    PreferenceStore::setInt(kSpentStaminaKey, 0);
    lastClaimedPassFreeIndex_ = lastClaimedPassVipIndex_ = lastClaimedPassPremiumIndex_ = -1;
    PreferenceStore::setInt(kLastClaimedFreeKey, -1);
    PreferenceStore::setInt(kLastClaimedVipKey, -1);
    PreferenceStore::setInt(kLastClaimedPremiumKey, -1);
    recompute();
    // With their keys gone, both pack queries fall back to their default, false. The single save
    // after this covers the whole reset.
    PreferenceStore::deleteKey(kVipPackKey);
    PreferenceStore::deleteKey(kPremiumPackKey);
    PreferenceStore::save();
}

} // namespace Keldo
