#pragma once
#include <string>
#include <vector>

#include "AssetData/EconomyEnums.h"
#include "ZorvFoundation/Utility/MinMax.h"

namespace Keldo {

// One reward item of the data; the reward code also builds concrete ones at run time.
// `itemId` names the item of the kind: relic id (Artifact), skin id = hero id x 10 + skin number
// (HeroSkin), profession 1..5 (EquipmentEnhancementStone), hero id (HeroFragment); 0 otherwise.
class PackageItem {
public:
    RewardType rewardType = RewardType::Diamond;
    bool randomAmount = false;
    int amount = 0;
    MinMaxInt rangedAmount; // both ends included
    int itemId = 0;

    PackageItem() = default;
    // randomAmount false, rangedAmount zero.
    PackageItem(RewardType rewardType_, int amount_, int itemId_)
        : rewardType(rewardType_), amount(amount_), itemId(itemId_) {}

    // Every field copied, so a random-amount item draws its own amount again when built.
    PackageItem clone() const { return *this; }
    void addAmount(int more) { amount += more; }
};

struct ListPackageItem {
    std::vector<PackageItem> listPackage;
};

class PackagePricing {
public:
    CurrencyType priceCurrency = CurrencyType::Free;
    std::string pid; // store product id of a store purchase
    int price = 0;   // for Iap: cents

    PackagePricing() = default;
    PackagePricing(CurrencyType priceCurrency_, int price_, std::string pid_)
        : priceCurrency(priceCurrency_), pid(std::move(pid_)), price(price_) {}

    bool isPricingIap() const { return priceCurrency == CurrencyType::Iap; }
};

} // namespace Keldo
