/*
 * Maps a pass key and a track to one key of PackageDayRewards, which counts the days and keeps the
 * claims, so the two tracks are claimed independently. The started and purchased flags go straight
 * to PreferenceStore. Neither claiming nor the status query looks at the purchased flag;
 * isPassPurchased is the separate question for that.
 */
#include "Helper/PassDailyRewards.h"

#include "ZorvFoundation/Utility/PackageDayRewards.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/store/PreferenceStore.h"

namespace Keldo {

using Engine::PreferenceStore;

namespace {
void startTracks(const std::string& key) {
    PackageDayRewards::startPackageRewardPeriod(PassDailyRewards::trackKey(key, PriceKind::Free), false);
    PackageDayRewards::startPackageRewardPeriod(PassDailyRewards::trackKey(key, PriceKind::Iap), false);
}
} // namespace

std::string PassDailyRewards::trackKey(const std::string& key, PriceKind rewardType) {
    return StringUtils::GetString(key, enumName(rewardType));
}

void PassDailyRewards::initPass(const std::string& key, int itemCount) {
    // Both tracks are started together, so the free one speaks for both. The value counts only for
    // a pass that has been started before.
    const int elapsed = PackageDayRewards::getElapsedDayPackageRewardPeriod(trackKey(key, PriceKind::Free));
    const std::string startedKey = StringUtils::GetString(kStartedPrefix, key);
    if (!PreferenceStore::getBool(startedKey, false)) {
        PreferenceStore::setBool(startedKey, true);
        PreferenceStore::save();
        startTracks(key);
    } else if (elapsed >= itemCount) {
        // With itemCount 7, elapsed 6 leaves the period running and 7 starts a new one.
        startTracks(key);
    }
}

bool PassDailyRewards::isPassPurchased(const std::string& key) {
    return PreferenceStore::getBool(StringUtils::GetString(kPurchasedPrefix, key), false);
}

void PassDailyRewards::onPassPurchased(const std::string& key) {
    PreferenceStore::setBool(StringUtils::GetString(kPurchasedPrefix, key), true);
    PreferenceStore::save();
}

void PassDailyRewards::setClaimedDayReward(int day, const std::string& key, PriceKind rewardType) {
    PackageDayRewards::setClaimedDayReward(day, trackKey(key, rewardType));
}

DayRewardStatus PassDailyRewards::getRewardStatus(int day, const std::string& key, PriceKind rewardType) {
    return PackageDayRewards::getDayRewardStatus(day, trackKey(key, rewardType));
}

} // namespace Keldo
