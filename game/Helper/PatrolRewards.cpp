/*
 * Counts idle time in units per reward type and turns new units into stored rewards.
 * buildListPackageRewardOverTime loads and checks the saved data, adds the units passed since each
 * info's milestone, saves and returns the whole list. The time base is the free-claim timestamp,
 * which secondsLeft writes when none is stored. Setting that timestamp leaves the reward data as
 * it is, so a claim also has to replace the data through savePatrolRewardOverTimeData, where empty
 * text stands for a fresh start; otherwise the old rewards would be listed again.
 */
#include "Helper/PatrolRewards.h"

#include "Helper/CalendarHelper.h"
#include "Helper/GameConstants.h"
#include "Helper/HeroRoster.h"
#include "Helper/PatrolRewardData.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/PreferenceStore.h"

#include <algorithm>
#include <stdexcept>

namespace Keldo {

using Engine::PreferenceStore;

namespace {

// Each full interval earns the amount once; a started interval earns nothing yet.
struct PatrolUnit {
    int64_t intervalSeconds;
    int amount;
};

PatrolUnit unitOf(RewardType type) {
    switch (type) {
    case RewardType::Diamond: return {100, 3};
    case RewardType::Gold: return {45, 6};
    case RewardType::UserXp: return {210, 1};
    case RewardType::EquipmentAdvancementStone: return {21600, 1};
    case RewardType::EquipmentEnhancementStone: return {7200, 2};
    case RewardType::HeroFragment: return {10800, 2};
    // Other types earn 0; the interval of 1 keeps the divisions by it valid.
    default: return {1, 0};
    }
}

int rollItemId(RewardType type) {
    // Professions 1 to 5, as reward crediting draws them: 0 is None, which no hero has.
    if (type == RewardType::EquipmentEnhancementStone) return Engine::Random::range(1, 6);
    // The grade is drawn by weight first, then a hero of that grade.
    return HeroRoster::getRandomHeroIdFromGrade(HeroRoster::patrolFragmentGradeWeights.getRandomObject());
}

void addTo(std::vector<PackageItem>& rewards, RewardType type, int amount, int itemId) {
    // Comparing the id is enough because each list belongs to one reward type. Two fragment rolls
    // of the same hero become one entry of 4.
    for (PackageItem& item : rewards)
        if (item.itemId == itemId) {
            item.addAmount(amount);
            return;
        }
    rewards.emplace_back(type, amount, itemId);
}

int64_t maxUnits(const PatrolUnit& unit) { return PatrolRewards::maxCollectedRewardSeconds / unit.intervalSeconds; }

// Stored numbers beyond what twelve hours of patrol can produce would loop for billions of units
// or overflow the sums.
void checkRanges(const PatrolRewardData& data) {
    for (size_t i = 0; i < data.listPatrolRewardInfo.size(); ++i) {
        const PatrolRewardInfo& info = data.listPatrolRewardInfo[i];
        const std::string where = "patrol info " + std::to_string(i);
        const PatrolUnit unit = unitOf(info.rewardType);
        const int64_t units = maxUnits(unit);
        // Diamond: 43200 / 100 = 432 units of 3, so at most 1296.
        const int64_t most = int64_t(unit.amount) * units;
        if (info.milestone < 0 || info.milestone > units)
            throw std::invalid_argument(where + ": \"milestone\" " + std::to_string(info.milestone) + " is outside 0.." +
                                        std::to_string(units));
        if (int64_t(info.listPackageReward.size()) > units)
            throw std::invalid_argument(where + ": more rewards than units");
        for (size_t j = 0; j < info.listPackageReward.size(); ++j) {
            const PackageItem& item = info.listPackageReward[j];
            const std::string at = where + " item " + std::to_string(j);
            // The bound is that of the whole info, because all units may have rolled the same id
            // and ended up in one item.
            auto inRange = [&](const char* name, int value) {
                if (value < 0 || value > most)
                    throw std::invalid_argument(at + ": \"" + name + "\" " + std::to_string(value) + " is outside 0.." +
                                                std::to_string(most));
            };
            inRange("amount", item.amount);
            inRange("rangedAmount.min", item.rangedAmount.min);
            inRange("rangedAmount.max", item.rangedAmount.max);
            if (item.rangedAmount.min > item.rangedAmount.max) throw std::invalid_argument(at + ": \"rangedAmount\" is reversed");
            if (item.itemId < 0) throw std::invalid_argument(at + ": \"itemId\" is negative");
        }
    }
}

PatrolRewardData loadData() {
    const std::string text = PatrolRewards::getPatrolRewardOverTimeData();
    if (text.empty()) return PatrolRewardData::makeNew();
    // Failures of the parser and of the range check both end in the handler below. Fresh data has
    // milestones of 0, so the next count covers the whole time since the claim and rolls item ids
    // anew.
    try {
        PatrolRewardData data = PatrolRewardData::fromJson(text);
        checkRanges(data);
        return data;
    } catch (const std::exception& e) {
        Engine::Log::error(std::string("PatrolRewards: stored patrol data unreadable, counted again: ") + e.what());
        return PatrolRewardData::makeNew();
    }
}

// Negative once the interval has passed: with 300 seconds, a claim 120 seconds ago gives 180 and
// one 400 seconds ago gives -100. A first call also writes the timestamp, so asking starts the
// wait.
int64_t secondsLeft(const std::string& key, int64_t interval) {
    const std::string text = PreferenceStore::getString(key);
    if (text.empty()) {
        CalendarHelper::saveDateTimeNow(key);
        return interval;
    }
    const auto stored = GameConstants::fixedCulture().parseDateTime(text);
    if (!stored) return 0;
    return int64_t(stored->addSeconds(double(interval)).secondsSince(Engine::DeviceClock::now()));
}

} // namespace

std::vector<PackageItem> PatrolRewards::buildListPackageRewardOverTime() {
    PatrolRewardData data = loadData();
    // Time beyond twelve hours earns nothing more. The value is negative when the clock stands
    // before the stored claim; then no type gains units.
    const int64_t seconds = std::min(getSecondsCollectedReward(), maxCollectedRewardSeconds);
    std::vector<PackageItem> result;
    for (PatrolRewardInfo& info : data.listPatrolRewardInfo) {
        const PatrolUnit unit = unitOf(info.rewardType);
        const int units = int(seconds / unit.intervalSeconds);
        if (info.rewardType == RewardType::EquipmentEnhancementStone || info.rewardType == RewardType::HeroFragment) {
            // Each unit rolls its own id, so the units are added one by one. Starting at the
            // milestone keeps the ids rolled earlier.
            for (int u = info.milestone; u < units; ++u)
                addTo(info.listPackageReward, info.rewardType, unit.amount, rollItemId(info.rewardType));
        } else {
            // Diamond with milestone 3 after 1000 seconds: 10 units, so 3 x (10 - 3) = 21 are
            // added under id 0. A negative difference adds nothing.
            const int add = unit.amount * (units - info.milestone);
            if (add > 0) addTo(info.listPackageReward, info.rewardType, add, 0);
        }
        // Never lowered: a clock set back and then forward again would pay the same units twice.
        info.milestone = std::max(info.milestone, units);
        result.insert(result.end(), info.listPackageReward.begin(), info.listPackageReward.end());
    }
    // Saved before the list is returned, so the next call starts from the same ids and milestones.
    savePatrolRewardOverTimeData(data.toJson());
    return result;
}

int64_t PatrolRewards::getSecondsCollectedReward() {
    const auto stored = GameConstants::fixedCulture().parseDateTime(getLastClaimFreeRewardTimestamp());
    if (!stored) return 0;
    return int64_t(Engine::DeviceClock::now().secondsSince(*stored));
}

int64_t PatrolRewards::getSecondsLeftClaimFreeRewardInterval() { return secondsLeft(kFreeClaimKey, freeClaimIntervalSeconds); }

std::string PatrolRewards::getLastClaimFreeRewardTimestamp() { return PreferenceStore::getString(kFreeClaimKey); }

void PatrolRewards::setLastClaimFreeRewardTimestamp() { CalendarHelper::saveDateTimeNow(kFreeClaimKey); }

int64_t PatrolRewards::getSecondsLeftClaimAdRewardInterval() { return secondsLeft(kAdClaimKey, adClaimIntervalSeconds); }

std::string PatrolRewards::getLastClaimAdRewardTimestamp() { return PreferenceStore::getString(kAdClaimKey); }

void PatrolRewards::setLastClaimAdRewardTimestamp() { CalendarHelper::saveDateTimeNow(kAdClaimKey); }

std::string PatrolRewards::getPatrolRewardOverTimeData() { return PreferenceStore::getString(kDataKey); }

void PatrolRewards::savePatrolRewardOverTimeData(const std::string& data) {
    PreferenceStore::setString(kDataKey, data);
    PreferenceStore::save();
}

std::string PatrolRewards::getPatrolRewardBonusAdData() { return PreferenceStore::getString(kBonusAdDataKey); }

void PatrolRewards::savePatrolRewardBonusAdData(const std::string& data) {
    PreferenceStore::setString(kBonusAdDataKey, data);
    PreferenceStore::save();
}

} // namespace Keldo
