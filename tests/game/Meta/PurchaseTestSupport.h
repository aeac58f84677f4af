/*
 * Builds the shared data for purchase and reward tests: a package registry held in memory, a
 * matching store catalogue and the quest rows that count toward rewards. The registry and the
 * catalogue are joined by store id, so an id or price changed in one must change in the other too.
 * Both builders return fresh objects, while the quest rows go through a static call, so a test
 * adds them before it reads a count with questAvailable.
 */
#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Helper/QuestProgress.h"
#include "Helper/ResourceCoin.h"
#include "Helper/ResourceDiamond.h"
#include "Helper/ResourceFreeAdTicket.h"
#include "Helper/StaminaStore.h"
#include "Helper/StorePurchases.h"
#include "Helper/TimedRewardSchedule.h"
#include "engine/platform/Publisher.h"

namespace Keldo::Testing {

// Takes the id and rewards by value and moves them into the package; the caller owns the result
// until it is pushed into a registry list.
inline std::unique_ptr<ProductPackageAsset> product(PackageType type, CurrencyType currency, int price, std::string pid,
                                                    std::vector<PackageItem> rewards) {
    auto p = std::make_unique<ProductPackageAsset>();
    p->packageType = type;
    p->packagePricing = PackagePricing(currency, price, std::move(pid));
    p->listPackage = std::move(rewards);
    return p;
}

// Store ids: d1, d2 (diamond packs), starter, noads (one-time in the store), premium, pass; GoldAd
// is paid by advert and has no store id.
inline std::unique_ptr<PersistenceAsset> purchaseRegistry() {
    auto registry = std::make_unique<PersistenceAsset>();
    auto& list = registry->listProductPackage;
    list.push_back(product(PackageType::GoldAd, CurrencyType::Ad, 0, "", {{RewardType::Gold, 500, 0}}));
    list.push_back(product(PackageType::Diamond1, CurrencyType::Iap, 99, "d1", {{RewardType::Diamond, 100, 0}}));
    list.push_back(product(PackageType::Diamond2, CurrencyType::Iap, 499, "d2", {{RewardType::Diamond, 550, 0}}));
    // One purchase here grants two rewards, 300 diamonds and 1000 gold, so code that stops after
    // the first entry leaves the gold out.
    list.push_back(product(PackageType::StarterPack, CurrencyType::Iap, 199, "starter",
                           {{RewardType::Diamond, 300, 0}, {RewardType::Gold, 1000, 0}}));
    list.push_back(product(PackageType::AdFree, CurrencyType::Iap, 499, "noads", {{RewardType::AdFree, 1, 0}}));
    list.push_back(product(PackageType::MembershipPremium, CurrencyType::Iap, 999, "premium", {{RewardType::Diamond, 5000, 0}}));
    list.push_back(product(PackageType::DailyLoginPass, CurrencyType::Iap, 499, "pass", {{RewardType::Diamond, 300, 0}}));
    return registry;
}

// Prices are whole cents equal to the registry's: 99 stands beside "0,99 EUR". The advert package
// has no row because the store does not sell it.
inline std::vector<Engine::StoreProduct> purchaseCatalogue() {
    using Engine::ProductKind;
    return {{"d1", ProductKind::Consumable, 99, "0,99 EUR"},        {"d2", ProductKind::Consumable, 499, "4,99 EUR"},
            {"starter", ProductKind::Consumable, 199, ""},         {"noads", ProductKind::OneTime, 499, "4,99 EUR"},
            {"premium", ProductKind::Consumable, 999, "9,99 EUR"},
            {"pass", ProductKind::Consumable, 499, "4,99 EUR"}};
}

// The game data's rows of the quests the purchase and reward code counts.
inline void addQuestRows() {
    const TimedRewardInfo rows[] = {
        {TimedRewardId::QdMakeIap, TimedStyle::FixedHour, 0.f, 2, TimedCycle::Daily},
        {TimedRewardId::QdWatchAds, TimedStyle::FixedHour, 0.f, 4, TimedCycle::Daily},
        {TimedRewardId::QdCollectCoin, TimedStyle::FixedHour, 0.f, 10001, TimedCycle::Daily},
        {TimedRewardId::QdCollectionDiamond, TimedStyle::FixedHour, 0.f, 101, TimedCycle::Daily},
    };
    TimedRewardSchedule::addQuestRows(rows);
}

// Reads a new snapshot at each call, so a test can compare the count before and after an action.
inline int questAvailable(TimedRewardId id) { return QuestProgress::getRewardSnapshot(id).availableCount; }

} // namespace Keldo::Testing
