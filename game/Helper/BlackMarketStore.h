#pragma once
#include <cstdint>
#include <vector>

#include "AssetData/BattleEnums.h"
#include "Helper/BlackMarketPackageItem.h"
#include "ZorvFoundation/Utility/WeightedRandomizer.h"
#include "engine/core/DateTime.h"

namespace Keldo {

// The lobby's black market: it shows for 4 hours from each show-up and stays away until 6 hours
// have passed. Each show-up rolls 6 offers, each bought at most once, and 3 advert re-rolls.
// Every write is saved at once.
class BlackMarketStore {
public:
    BlackMarketStore() = delete;

    static constexpr int kOfferCount = 6;
    static constexpr int kRefreshesPerShowUp = 3;
    static constexpr int64_t kShowSeconds = 14400;
    static constexpr int64_t kCycleSeconds = 21600;

    static constexpr const char* kLastShowUpKey = "BlackMarketLastShowUp";
    static constexpr const char* kCacheKey = "BlackMarketOffers";
    static constexpr const char* kPurchasedKey = "BlackMarketPurchased";
    static constexpr const char* kRefreshLeftKey = "BlackMarketRefreshLeft";

    // Rare 6, Epic 3.2, Legendary 0.8.
    static inline WeightedRandomizer<Grade> offerGradeWeights{std::vector<WeightedObject<Grade>>{
        {Grade::Rare, 6.f}, {Grade::Epic, 3.2f}, {Grade::Legendary, 0.8f}}};

    // The stored show-up; an unreadable one reads as the earliest date-time. With none stored a
    // show-up starts now (setLastShowUpTime) and now is answered.
    static Engine::DateTime getLastShowUpTime();
    // Stores the show-up, rolls new offers and gives 3 refreshes.
    static void setLastShowUpTime(const Engine::DateTime& date);

    // The entrance's check (lobby start and return from the background): the seconds the market
    // still shows, 0 while it stays away. More than 6 hours after the last show-up a new one
    // starts now and 4 hours are answered. A clock set back before the last show-up moves that
    // show-up to now (offers, purchases and refreshes kept): never more than 4 hours are answered.
    static int64_t checkShowUpCycle();

    // Six new offers; the bought indexes are cleared.
    static void refreshListPackage();
    // Empty when nothing is stored; an unreadable cache logs and reads as empty.
    static std::vector<BlackMarketPackageItem> getListPackageFromCache();

    static int getRefreshCountLeft();
    static void resetRefreshCountLeft();
    static void decreaseRefreshCountLeft();

    static std::vector<int> getListPurchasedIndex();
    static void setPurchasedIndex(int index);
    static bool isIndexPurchased(int index);

    // Diamond price of an offer of that grade, and its gold price.
    static int getDiamondPrice(Grade grade);
    static int getGoldPrice(Grade grade);
};

} // namespace Keldo
