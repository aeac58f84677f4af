#pragma once
#include <functional>
#include <string>
#include <vector>

#include "AssetData/BattleEnums.h"
#include "AssetData/EconomyEnums.h"
#include "AssetData/PackageItem.h"
#include "AssetData/ProductPackageAsset.h"
#include "ZorvFoundation/Utility/WeightedRandomizer.h"

namespace Keldo {

struct Currency {
    CurrencyType type = CurrencyType::Free;
    int value = 0;
    Currency() = default;
    Currency(CurrencyType type_, int value_) : type(type_), value(value_) {}
};

// The icon of a product package type.
struct PackageIcon {
    PackageType type = PackageType::None;
    std::string icon; // sprite name
};

// How reward definitions become the player's property. saveReward is the one place where a reward
// type is mapped to the store it changes: counters are added to and saved without redrawing their
// widgets, and the matching achievement and quest counts are raised.
class PackageRewards {
public:
    static constexpr const char* kAdPlacementId = "package_pricing";

    // A reward type without a store (Ad, chests, unknown values) changes nothing. Amounts are not
    // checked: a negative amount lowers the store.
    static void saveReward(const PackageItem& reward);
    static void saveReward(const std::vector<PackageItem>& rewards);

    // Concrete rewards: random amounts drawn, amounts x percent rounded half to even (single
    // precision), entries of 0 or less dropped, random item ids drawn where asked, like rewards
    // merged. Artifact and HeroSkin keep their definition's item id. The definitions are unchanged.
    static std::vector<PackageItem> validateListPackageItem(const std::vector<PackageItem>& definitions, float percent);
    // The product's listPackage count times, validated at 100 %; empty (and logged) for a package
    // type the registry lacks.
    static std::vector<PackageItem> buildListPackageItem(PackageType packageType, int count);
    // count grades drawn, each turned into a reward by the getter and merged; not validated.
    static std::vector<PackageItem> buildListPackageItem(const WeightedRandomizer<Grade>& gradeRandomizer, int count,
                                                         const std::function<PackageItem(Grade)>& itemGetter);
    static void addUniqueRewardToList(const PackageItem& reward, std::vector<PackageItem>& list);
    static void addUniqueRewardsToList(const std::vector<PackageItem>& from, std::vector<PackageItem>& to);

    static PackageItem getPackageItemHero(Grade grade);
    static PackageItem getPackageItemRelic(Grade grade);
    // The first product package of the registry with that type; nullptr when there is none.
    static const ProductPackageAsset* getPackageAsset(PackageType packageType);
    static int getDiamondAmount(const ProductPackageAsset& product);
    static int getGoldAmount(const ProductPackageAsset& product);
    static RewardType currencyToRewardType(CurrencyType currency);
    static bool shouldCheckItemIdForSameItem(RewardType rewardType);
    static std::string getStringPackageRewardType(RewardType rewardType);
    // Gold only: coins + factor x amount.
    static void saveRewardByAmount(const PackageItem& reward, int factor);

    // Pays a price that is not an in-app purchase, then calls onSuccess (may be empty). Short of
    // the currency: the counter's shortage toast, nothing spent, onSuccess not called. Ad: a
    // rewarded advert through AdHelper; on its success onSuccess, then the remove-adverts offer
    // check is queued on the lobby popup queue.
    static void checkToBuyWithPricingNonIap(const PackagePricing& pricing, std::function<void()> onSuccess,
                                            const std::string& adItemId = kAdPlacementId);

    static const std::vector<RewardType>& mergeByTypeList();
};

} // namespace Keldo
