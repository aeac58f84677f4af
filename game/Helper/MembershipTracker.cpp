/*
 * Works out a membership's state by date arithmetic on its stored entries: the days left are the
 * days bought minus the calendar days since the purchase day. Whether it is active, which claim
 * character belongs to today and whether the once-rewards are still due all follow from that
 * number. Changes to the claim string go through setStringDataMembership, which also saves.
 */
#include "Helper/MembershipTracker.h"

#include <algorithm>
#include <map>

#include "Helper/CalendarHelper.h"
#include "Helper/PackageRewards.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/core/DateTime.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"

namespace Keldo {

using Engine::PreferenceStore;

namespace {
// getStaminaLimitBonus walks this list, so a type left out of it would add no bonus.
constexpr MembershipType kTypes[] = {MembershipType::Standard, MembershipType::Premium};

// The position of today's character in the claim string. With 30 days bought and 28 remaining it
// is 2, the third day. The membership must be active: only then does the result lie between 0 and
// the days bought minus 1.
int todayClaimIndex(MembershipType type, int daysRemaining) {
    return MembershipTracker::getDaysBoughtMembership(type) - daysRemaining;
}

// The daily rewards and the stamina bonus; the once-rewards come from the product's package.
const MembershipReward& builtInReward(MembershipType membershipType) {
    static const MembershipReward standard{
        0.05f, 10, {}, {PackageItem(RewardType::Diamond, 200, 0), PackageItem(RewardType::Stamina, 10, 0)}};
    static const MembershipReward premium{
        0.15f, 20, {}, {PackageItem(RewardType::Diamond, 200, 0), PackageItem(RewardType::Stamina, 20, 0)}};
    return membershipType == MembershipType::Premium ? premium : standard;
}
} // namespace

namespace {
// Formats a key only when its type is first asked for. Later insertions do not move the entries of
// a std::map, so the returned reference stays valid.
const std::string& keyOf(std::map<MembershipType, std::string>& keys, std::string_view format, MembershipType type) {
    auto [it, made] = keys.try_emplace(type);
    if (made) it->second = StringUtils::FormatString(format, enumName(type));
    return it->second;
}
} // namespace

const std::string& MembershipTracker::purchaseDayKey(MembershipType membershipType) {
    // Each key function needs its own map, because keyOf looks up by type alone; a shared map
    // would return the first format made for that type.
    static std::map<MembershipType, std::string> keys;
    return keyOf(keys, kPurchaseDayKeyFormat, membershipType);
}

const std::string& MembershipTracker::claimStringKey(MembershipType membershipType) {
    static std::map<MembershipType, std::string> keys;
    return keyOf(keys, kClaimStringKeyFormat, membershipType);
}

const std::string& MembershipTracker::daysBoughtKey(MembershipType membershipType) {
    static std::map<MembershipType, std::string> keys;
    return keyOf(keys, kDaysBoughtKeyFormat, membershipType);
}

void MembershipTracker::purchasedMembership(MembershipType membershipType) {
    if (isPurchasedMembership(membershipType)) {
        // Buying again while active must not throw away the days left.
        const int days = getDaysBoughtMembership(membershipType) + kDurationDays;
        // Not saved here: the save in setStringDataMembership below covers this entry too.
        PreferenceStore::setInt(daysBoughtKey(membershipType), days);
        std::string claims = getStringDataMembership(membershipType);
        // Growing from 30 to 60 characters keeps the claims made so far and marks the added days
        // as unclaimed.
        claims.resize(size_t(days), '0');
        setStringDataMembership(membershipType, claims);
        return;
    }
    // An earlier extension must not carry over: with 60 left in the entry, a new purchase would
    // run for 60 days instead of 30.
    PreferenceStore::deleteKey(daysBoughtKey(membershipType));
    setDayPurchasedMembership(membershipType);
    setStringDataMembership(membershipType, std::string(kDurationDays, '0'));
}

int MembershipTracker::getDaysBoughtMembership(MembershipType membershipType) {
    // A stored value below 30 also reads as 30, so the entry can only lengthen a membership.
    return std::max(kDurationDays, PreferenceStore::getInt(daysBoughtKey(membershipType), kDurationDays));
}

int MembershipTracker::getDayPurchasedMembership(MembershipType membershipType) {
    return PreferenceStore::getInt(purchaseDayKey(membershipType), 0);
}

void MembershipTracker::setDayPurchasedMembership(MembershipType membershipType) {
    PreferenceStore::setInt(purchaseDayKey(membershipType), CalendarHelper::getNowDateInt());
    PreferenceStore::save();
}

int MembershipTracker::getDaysRemainActiveMembership(MembershipType membershipType) {
    const int stored = getDayPurchasedMembership(membershipType);
    if (stored == 0) return 0;
    // The last two digits are the day, the two before them the month, and the rest the year.
    const int year = stored / 10000, month = (stored / 100) % 100, day = stored % 100;
    if (!Engine::DateTime::valid(year, month, day)) {
        Engine::Log::error(Engine::str("MembershipTracker: stored purchase day ", stored, " of ", enumName(membershipType),
                                       " is no date; the membership reads as not bought"));
        return 0;
    }
    const Engine::DateTime today = Engine::DeviceClock::today();
    // Day numbers are subtracted, since yyyymmdd values jump at the end of a month. Ten days after
    // a purchase of 30 days, 30 - 10 leaves 20.
    const int64_t days = Engine::daysFromCivil(today.year(), unsigned(today.month()), unsigned(today.day())) -
                         Engine::daysFromCivil(year, unsigned(month), unsigned(day));
    return static_cast<int>(getDaysBoughtMembership(membershipType) - days);
}

bool MembershipTracker::isPurchasedMembership(MembershipType membershipType) {
    const int remaining = getDaysRemainActiveMembership(membershipType);
    // The upper bound matters as much as the lower one: with the device date one day before the
    // purchase, 31 of 30 days would remain and the claim index would be -1.
    return remaining >= 1 && remaining <= getDaysBoughtMembership(membershipType);
}

std::string MembershipTracker::getStringDataMembership(MembershipType membershipType) {
    return PreferenceStore::getString(claimStringKey(membershipType));
}

void MembershipTracker::setStringDataMembership(MembershipType membershipType, const std::string& stringData) {
    PreferenceStore::setString(claimStringKey(membershipType), stringData);
    PreferenceStore::save();
}

bool MembershipTracker::isClaimedRewardMembershipToday(MembershipType membershipType) {
    if (!isPurchasedMembership(membershipType)) return false;
    const std::string claims = getStringDataMembership(membershipType);
    const size_t index = size_t(todayClaimIndex(membershipType, getDaysRemainActiveMembership(membershipType)));
    // A claim string too short to reach today reads as not claimed.
    return index < claims.size() && claims[index] == '1';
}

void MembershipTracker::setClaimedRewardMembershipToday(MembershipType membershipType) {
    // Outside the active days today has no place in the claim string, so the index below must not
    // be used.
    if (!isPurchasedMembership(membershipType)) return;
    std::string claims = getStringDataMembership(membershipType);
    // A purchase day stored without its claim string still gets a claim string of full length.
    const size_t days = size_t(getDaysBoughtMembership(membershipType));
    if (claims.size() < days) claims.resize(days, '0');
    // In range, because the index is below the days bought and the string now has at least that
    // many characters.
    claims[size_t(todayClaimIndex(membershipType, getDaysRemainActiveMembership(membershipType)))] = '1';
    setStringDataMembership(membershipType, claims);
}

bool MembershipTracker::isClaimedListPackageRewardOnce(MembershipType membershipType) {
    if (!isPurchasedMembership(membershipType)) return false;
    const std::string claims = getStringDataMembership(membershipType);
    const size_t index = size_t(todayClaimIndex(membershipType, getDaysRemainActiveMembership(membershipType)));
    // Only the days before today are searched. If the first claim is made on day 1, the answer is
    // still false on day 1 and turns true from day 2 on. Days that passed unclaimed do not use up
    // the once-rewards.
    return claims.substr(0, std::min(index, claims.size())).find('1') != std::string::npos;
}

std::vector<PackageItem> MembershipTracker::buildListPackageItemRewardToday(MembershipType membershipType) {
    const MembershipReward reward = getMembershipReward(membershipType);
    std::vector<PackageItem> list;
    if (!isClaimedListPackageRewardOnce(membershipType))
        list.insert(list.end(), reward.listRewardOnce.begin(), reward.listRewardOnce.end());
    list.insert(list.end(), reward.listRewardDaily.begin(), reward.listRewardDaily.end());
    return list;
}

int MembershipTracker::getStaminaLimitBonus() {
    int bonus = 0;
    // Both memberships can be active together, and their bonuses then add up: 10 + 20 = 30. The
    // built-in reward is read directly, as the bonus needs no product lookup.
    for (MembershipType type : kTypes)
        if (isPurchasedMembership(type)) bonus += builtInReward(type).staminaLimitBonus;
    return bonus;
}

PackageType MembershipTracker::packageTypeOf(MembershipType membershipType) {
    return membershipType == MembershipType::Premium ? PackageType::MembershipPremium : PackageType::MembershipStandard;
}

MembershipReward MembershipTracker::getMembershipReward(MembershipType membershipType) {
    MembershipReward reward = builtInReward(membershipType);
    // Without a product in the registry the once-list stays empty, while the daily rewards and the
    // bonus still apply.
    if (const ProductPackageAsset* product = PackageRewards::getPackageAsset(packageTypeOf(membershipType)))
        reward.listRewardOnce = product->listPackage;
    return reward;
}

std::string MembershipTracker::getDisplayNameMembership(MembershipType membershipType) {
    return membershipType == MembershipType::Premium ? "Premium Membership" : "Standard Membership";
}

} // namespace Keldo
