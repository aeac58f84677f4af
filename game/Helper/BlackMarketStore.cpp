/*
 * Keeps the black market's show-up time, offers, bought indexes and re-roll count in
 * PreferenceStore; no copy of them is held, so each getter reads the stored state again.
 * checkShowUpCycle drives the cycle: it measures the time since the last show-up and, once the
 * cycle is over, goes through setLastShowUpTime, which stores the time, rolls offers and refills
 * the re-rolls.
 */
#include "Helper/BlackMarketStore.h"

#include "Helper/CalendarHelper.h"
#include "Helper/GameConstants.h"
#include "Helper/PackageRewards.h"
#include "Helper/QuestProgress.h"
#include "ZorvFoundation/Utility/PrefsArrays.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/PreferenceStore.h"

#include <algorithm>
#include <stdexcept>

namespace Keldo {

using Engine::DateTime;
using Engine::PreferenceStore;
using Engine::Random;

DateTime BlackMarketStore::getLastShowUpTime() {
    if (!PreferenceStore::hasKey(kLastShowUpKey)) {
        const DateTime now = Engine::DeviceClock::now();
        setLastShowUpTime(now);
        return now;
    }
    const std::string text = PreferenceStore::getString(kLastShowUpKey);
    if (auto parsed = GameConstants::fixedCulture().parseDateTime(text)) return *parsed;
    Engine::Log::warning("BlackMarketStore: unreadable show-up time '" + text + "', taken as long ago");
    // This lies far enough back that checkShowUpCycle finds the cycle over and starts a new
    // show-up, which overwrites the unreadable text.
    return DateTime(1, 1, 1);
}

void BlackMarketStore::setLastShowUpTime(const DateTime& date) {
    CalendarHelper::saveDateTime(kLastShowUpKey, date);
    refreshListPackage();
    resetRefreshCountLeft();
}

int64_t BlackMarketStore::checkShowUpCycle() {
    const DateTime now = Engine::DeviceClock::now();
    const auto elapsed = int64_t(now.secondsSince(getLastShowUpTime()));
    if (elapsed < 0) {
        // The clock was set back past the show-up: counting from a show-up in the future would
        // keep the market open longer than its window. The show-up moves to now and keeps its
        // offers, purchases and refreshes, so going back in time rolls nothing new either.
        Engine::Log::warning("BlackMarketStore: the clock is behind the last show-up; the show-up is moved to now");
        CalendarHelper::saveDateTime(kLastShowUpKey, now);
        return kShowSeconds;
    }
    // For example, 10000 seconds after the show-up 4400 are left; from 14400 up to and including
    // 21600 the answer is 0; at 21601 a new show-up starts.
    if (elapsed < kShowSeconds) return kShowSeconds - elapsed;
    if (elapsed <= kCycleSeconds) return 0;
    setLastShowUpTime(now);
    return kShowSeconds;
}

// Rare, like any grade without a case of its own, takes the default. The draw is in tens, so a
// diamond price is a multiple of 10.
int BlackMarketStore::getDiamondPrice(Grade grade) {
    switch (grade) {
    case Grade::Epic: return 10 * Random::range(40, 80);
    case Grade::Legendary: return 10 * Random::range(140, 210);
    default: return 10 * Random::range(10, 20);
    }
}

// Works like getDiamondPrice, but in steps of 100.
int BlackMarketStore::getGoldPrice(Grade grade) {
    switch (grade) {
    case Grade::Epic: return 100 * Random::range(160, 250);
    case Grade::Legendary: return 100 * Random::range(400, 800);
    default: return 100 * Random::range(80, 120);
    }
}

void BlackMarketStore::refreshListPackage() {
    BlackMarketPackageCache cache;
    for (int i = 0; i < kOfferCount; ++i) {
        const float kind = Random::range(0.f, 1.f);
        // One grade drives both the goods and the price below, so an Epic item is not sold at a
        // Legendary price.
        const Grade grade = offerGradeWeights.getRandomObject();
        const PackageItem goods =
            kind < 0.5f ? PackageRewards::getPackageItemHero(grade) : PackageRewards::getPackageItemRelic(grade);
        // The amount is fixed from here on; currency and price are still 0 and are set below.
        BlackMarketPackageItem offer = BlackMarketPackageItem::fromPackageItem(goods);
        if (Random::range(0.f, 1.f) < 0.5f) {
            offer.priceCurrency = int(CurrencyType::Diamond);
            offer.price = getDiamondPrice(grade);
        } else {
            offer.priceCurrency = int(CurrencyType::Gold);
            offer.price = getGoldPrice(grade);
        }
        cache.listPackage.push_back(offer);
    }
    // The new offers and the emptied purchase list go out in one save: a mark left from the old
    // roll would make the new offer at that index read as bought. The refresh count is not
    // touched.
    PreferenceStore::setString(kCacheKey, cache.toJson());
    PrefsArrays::SetIntArray(kPurchasedKey, {});
    PreferenceStore::save();
}

std::vector<BlackMarketPackageItem> BlackMarketStore::getListPackageFromCache() {
    const std::string text = PreferenceStore::getString(kCacheKey);
    if (text.empty()) return {};
    try {
        // fromJson checks every offer, so a single bad one empties the whole list rather than
        // shifting the indexes of the rest.
        return BlackMarketPackageCache::fromJson(text).listPackage;
    } catch (const std::exception& e) {
        Engine::Log::error(std::string("BlackMarketStore: stored offers unreadable: ") + e.what());
        return {};
    }
}

int BlackMarketStore::getRefreshCountLeft() { return PreferenceStore::getInt(kRefreshLeftKey, 0); }

void BlackMarketStore::resetRefreshCountLeft() {
    PreferenceStore::setInt(kRefreshLeftKey, kRefreshesPerShowUp);
    PreferenceStore::save();
}

void BlackMarketStore::decreaseRefreshCountLeft() {
    PreferenceStore::setInt(kRefreshLeftKey, getRefreshCountLeft() - 1);
    PreferenceStore::save();
}

std::vector<int> BlackMarketStore::getListPurchasedIndex() { return PrefsArrays::GetIntArray(kPurchasedKey); }

void BlackMarketStore::setPurchasedIndex(int index) {
    std::vector<int> bought = getListPurchasedIndex();
    // A repeated index stops here, before the quest hook, so it is counted once per roll.
    if (std::find(bought.begin(), bought.end(), index) != bought.end()) return;
    bought.push_back(index);
    PrefsArrays::SetIntArray(kPurchasedKey, bought);
    PreferenceStore::save();
    // An offer is marked once, after it is paid: the mark is the purchase the weekly quests count.
    QuestProgress::onBlackMarketPurchase();
}

bool BlackMarketStore::isIndexPurchased(int index) {
    const std::vector<int> bought = getListPurchasedIndex();
    return std::find(bought.begin(), bought.end(), index) != bought.end();
}

} // namespace Keldo
