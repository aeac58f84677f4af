/*
 * Builds lists of rewards, credits them, and settles prices in the game's currencies. A list
 * starts from a product's package or from weighted grade draws, and passes through
 * addUniqueRewardToList, which merges entries that belong together. Crediting then sends each item
 * by its type to a counter, roster or progress store, and for some types also advances quests and
 * achievements. Random amounts and ids of package definitions are drawn while the list is built,
 * so a finished list can be credited as it stands.
 */
#include "Helper/PackageRewards.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "AssetData/PersistenceAsset.h"
#include "Helper/AchievementProgress.h"
#include "Helper/AdHelper.h"
#include "Helper/BattlePassProgress.h"
#include "Helper/EquipmentForge.h"
#include "Helper/HeroRoster.h"
#include "Helper/QuestProgress.h"
#include "Helper/RelicRoster.h"
#include "Helper/ResourceCoin.h"
#include "Helper/ResourceDiamond.h"
#include "Helper/ResourceFreeAdTicket.h"
#include "Helper/ResourceGoldDungeonTicket.h"
#include "Helper/ResourceGoldenKey.h"
#include "Helper/ResourceMagicRune.h"
#include "Helper/ResourceSoulDungeonTicket.h"
#include "Helper/ResourceTimeDungeonTicket.h"
#include "Helper/ResourceTimeRune.h"
#include "Helper/StaminaStore.h"
#include "Helper/StorePurchases.h"
#include "Helper/UserProfile.h"
#include "Meta/PopupQueueMeta.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/PreferenceStore.h"

namespace Keldo {

using Engine::Random;

namespace {

// Counters are credited saved and without redrawing their widgets.
template <typename TResource> void credit(typename TResource::Value amount) { TResource::update(amount, true, false); }

// This result alone decides whether checkToBuyWithPricingNonIap goes on to call onSuccess for a
// priced currency.
template <typename TResource> bool pay(int price) { return TResource::tryToConsume(price); }

// Single precision, halves to the even neighbour (the default rounding mode).
int scaledAmount(int amount, float percent) {
    // Halves go both ways: 5 at 0.5 is 2.5 and gives 2, while 7 at 0.5 is 3.5 and gives 4.
    const float scaled = static_cast<float>(amount) * percent;
    return static_cast<int>(std::nearbyint(scaled));
}

} // namespace

// The types that add up to one entry per list whatever their item id. A type that is neither here
// nor compared by item id stays unmerged: two Stamina rewards remain two entries.
const std::vector<RewardType>& PackageRewards::mergeByTypeList() {
    static const std::vector<RewardType> list{RewardType::Diamond, RewardType::Gold, RewardType::MagicRune};
    return list;
}

// Credits the plain amount and item id and ignores the random-amount flag, so package definitions
// must first go through validateListPackageItem.
void PackageRewards::saveReward(const PackageItem& reward) {
    const int amount = reward.amount;
    switch (reward.rewardType) {
    case RewardType::Diamond:
        credit<ResourceDiamond>(amount);
        QuestProgress::countStepForQuest(TimedRewardId::QdCollectionDiamond, amount);
        AchievementProgress::increasingValue(AchievementType::EarnDiamond, float(amount));
        break;
    case RewardType::Gold:
        credit<ResourceCoin>(amount);
        QuestProgress::countStepForQuest(TimedRewardId::QdCollectCoin, amount);
        AchievementProgress::increasingValue(AchievementType::EarnGold, float(amount));
        break;
    case RewardType::Stamina: StaminaStore::update(amount); break;
    case RewardType::GoldenKey: credit<ResourceGoldenKey>(amount); break;
    case RewardType::MagicRune: credit<ResourceMagicRune>(amount); break;
    case RewardType::RedBean: credit<ResourceTimeRune>(amount); break;
    case RewardType::GoldDungeonTicket: credit<ResourceGoldDungeonTicket>(amount); break;
    case RewardType::SoulDungeonTicket: credit<ResourceSoulDungeonTicket>(amount); break;
    case RewardType::TimeDungeonTicket: credit<ResourceTimeDungeonTicket>(amount); break;
    // A lasting unlock without a quantity, so the amount is not used.
    case RewardType::AdFree: StorePurchases::setPurchasedAdFree(); break;
    case RewardType::FreeAdTicket: credit<ResourceFreeAdTicket>(amount); break;
    case RewardType::Artifact:
        RelicRoster::reservedCards().updateReservedCard(reward.itemId, amount);
        // Advances by 1 for each reward credited, whatever its amount.
        AchievementProgress::increasingValue(AchievementType::UnlockArtifact, 1);
        break;
    case RewardType::HeroSkin:
        HeroRoster::setSkinUnlocked(reward.itemId);
        AchievementProgress::increasingValue(AchievementType::UnlockHeroSkin, 1);
        break;
    case RewardType::EquipmentAdvancementStone: EquipmentForge::updateReserveStone(amount); break;
    case RewardType::EquipmentEnhancementStone:
        // The item id is passed on as the profession whose reserve grows, while advancement stones
        // above go to a reserve without one.
        EquipmentForge::updateReserveStone(Profession(reward.itemId), amount);
        break;
    case RewardType::HeroFragment:
        // The achievement advances only while the hero's stored level reads 0. Fragments for a
        // hero with a level go to the reserve alone.
        if (HeroRoster::heroLevelStore().getLevel(reward.itemId, 0) == 0)
            AchievementProgress::increasingValue(AchievementType::UnlockHero, 1);
        HeroRoster::reservedCards().updateReservedCard(reward.itemId, amount);
        break;
    case RewardType::UserXp: UserProfile::addXp(amount); break;
    case RewardType::BattlePassXp: BattlePassProgress::addXp(amount); break;
    // Nothing is credited for these types. Naming them instead of using a default lets the
    // compiler warn when a new type has no case.
    case RewardType::Ad:
    case RewardType::NormalChest:
    case RewardType::SpecialChest: break;
    }
}

void PackageRewards::saveReward(const std::vector<PackageItem>& rewards) {
    // The batch lives until the loop is done, so the writes of all the rewards belong to one
    // grant.
    Engine::StoreWriteBatch grant;
    for (const PackageItem& reward : rewards) saveReward(reward);
}

// Makes concrete rewards out of package definitions: draws the random amounts, scales by percent,
// settles the item ids and merges. The definitions themselves stay unchanged, as the work is done
// on clones.
std::vector<PackageItem> PackageRewards::validateListPackageItem(const std::vector<PackageItem>& definitions,
                                                                 float percent) {
    std::vector<PackageItem> result;
    for (const PackageItem& definition : definitions) {
        PackageItem copy = definition.clone();
        const int base = copy.randomAmount ? copy.rangedAmount.random() : copy.amount;
        const int amount = scaledAmount(base, percent);
        // Scaling can bring a small amount down to nothing: 1 at 0.5 rounds to 0. Such a reward is
        // left out rather than listed with amount 0.
        if (amount <= 0) continue;
        int itemId = 0;
        switch (copy.rewardType) {
        case RewardType::EquipmentEnhancementStone:
            // Id 0 asks for a draw here. For hero fragments below only a negative id does, so 0
            // can stand there as a fixed hero id. A random amount brings a random id in both
            // cases.
            if (copy.randomAmount || copy.itemId == 0) copy.itemId = Random::range(1, 6);
            itemId = copy.itemId;
            break;
        case RewardType::HeroFragment:
            if (copy.randomAmount || copy.itemId < 0) copy.itemId = HeroRoster::getRandomPlayerId();
            itemId = copy.itemId;
            break;
        // Id 0 would credit relic 0 or skin 0 instead of the item the data names.
        case RewardType::Artifact:
        case RewardType::HeroSkin: itemId = copy.itemId; break;
        default: break;
        }
        // Types without a case above are given item id 0, whatever id their definition carries.
        addUniqueRewardToList(PackageItem(copy.rewardType, amount, itemId), result);
    }
    return result;
}

std::vector<PackageItem> PackageRewards::buildListPackageItem(PackageType packageType, int count) {
    const ProductPackageAsset* product = getPackageAsset(packageType);
    if (!product) {
        Engine::Log::error(Engine::str("PackageRewards: no product package of type ", enumName(packageType),
                                       "; no rewards built"));
        return {};
    }
    std::vector<PackageItem> definitions;
    // The package is repeated before the draws, so each copy gets its own random amounts and ids
    // instead of one draw multiplied. A count of 0 or less gives an empty list.
    for (int i = 0; i < count; ++i)
        definitions.insert(definitions.end(), product->listPackage.begin(), product->listPackage.end());
    return validateListPackageItem(definitions, 1.f);
}

std::vector<PackageItem> PackageRewards::buildListPackageItem(const WeightedRandomizer<Grade>& gradeRandomizer, int count,
                                                              const std::function<PackageItem(Grade)>& itemGetter) {
    std::vector<PackageItem> result;
    // Draws a grade, then an item of that grade, count times. Merging can leave fewer entries than
    // count. The getter must be callable when count is above 0, since an empty std::function
    // throws.
    for (int i = 0; i < count; ++i) addUniqueRewardToList(itemGetter(gradeRandomizer.getRandomObject()), result);
    return result;
}

// Adds the reward to the first entry it belongs with, or appends it. Two fragments of hero 3 and
// one more of hero 3 become a single entry of 3, while a fragment of hero 4 gets its own entry.
void PackageRewards::addUniqueRewardToList(const PackageItem& reward, std::vector<PackageItem>& list) {
    if (shouldCheckItemIdForSameItem(reward.rewardType)) {
        for (PackageItem& entry : list)
            if (entry.rewardType == reward.rewardType && entry.itemId == reward.itemId) {
                entry.addAmount(reward.amount);
                return;
            }
    } else {
        // These types are matched by type alone: 100 gold and 50 gold become one entry of 150.
        const auto& mergeTypes = mergeByTypeList();
        if (std::find(mergeTypes.begin(), mergeTypes.end(), reward.rewardType) != mergeTypes.end())
            for (PackageItem& entry : list)
                if (entry.rewardType == reward.rewardType) {
                    entry.addAmount(reward.amount);
                    return;
                }
    }
    list.push_back(reward);
}

void PackageRewards::addUniqueRewardsToList(const std::vector<PackageItem>& from, std::vector<PackageItem>& to) {
    // The two lists must be different objects, because appending to the list being walked could
    // invalidate the loop.
    for (const PackageItem& reward : from) addUniqueRewardToList(reward, to);
}

// The grade decides both which hero is drawn and how many fragments are given. Grades without a
// case keep the single fragment set at the start.
PackageItem PackageRewards::getPackageItemHero(Grade grade) {
    const int heroId = HeroRoster::getRandomHeroIdFromGrade(grade);
    int amount = 1;
    switch (grade) {
    case Grade::None:
    case Grade::Common: amount = Random::range(1, 4); break;
    case Grade::Rare:
    case Grade::Epic: amount = Random::range(1, 3); break;
    default: break;
    }
    return PackageItem(RewardType::HeroFragment, amount, heroId);
}

PackageItem PackageRewards::getPackageItemRelic(Grade grade) {
    const int relicId = RelicRoster::getRandomRelicId();
    // The grade changes only the amount, not the choice of relic. The comparison relies on the
    // enum listing the grades in rising order.
    const int amount = grade < Grade::Rare ? Random::range(1, 3) : 1;
    return PackageItem(RewardType::Artifact, amount, relicId);
}

// Returns the first product of that type, skipping empty entries. The registry keeps ownership, so
// the caller must not delete the pointer.
const ProductPackageAsset* PackageRewards::getPackageAsset(PackageType packageType) {
    for (const auto& product : PersistenceAsset::instance().listProductPackage)
        if (product && product->packageType == packageType) return product.get();
    return nullptr;
}

namespace {
// Reads the plain amount of the first entry of that type. Later entries of the same type are not
// added, and a random range is not consulted.
int firstAmount(const ProductPackageAsset& product, RewardType type) {
    for (const PackageItem& item : product.listPackage)
        if (item.rewardType == type) return item.amount;
    return 0;
}
} // namespace

int PackageRewards::getDiamondAmount(const ProductPackageAsset& product) { return firstAmount(product, RewardType::Diamond); }

int PackageRewards::getGoldAmount(const ProductPackageAsset& product) { return firstAmount(product, RewardType::Gold); }

RewardType PackageRewards::currencyToRewardType(CurrencyType currency) {
    switch (currency) {
    case CurrencyType::Gold: return RewardType::Gold;
    case CurrencyType::Ad: return RewardType::Ad;
    case CurrencyType::Stamina: return RewardType::Stamina;
    case CurrencyType::GoldenKey: return RewardType::GoldenKey;
    // Currencies without a case of their own come out as Diamond.
    default: return RewardType::Diamond;
    }
}

// Decides how addUniqueRewardToList matches entries. Enhancement stones and hero skins carry an
// item id too, but they are neither compared by it nor merged by type, so different ids never run
// together.
bool PackageRewards::shouldCheckItemIdForSameItem(RewardType rewardType) {
    return rewardType == RewardType::Artifact || rewardType == RewardType::HeroFragment;
}

std::string PackageRewards::getStringPackageRewardType(RewardType rewardType) {
    switch (rewardType) {
    case RewardType::EquipmentAdvancementStone: return "Advancement Stone";
    case RewardType::EquipmentEnhancementStone: return "Enhancement Stone";
    case RewardType::HeroFragment: return "Hero Fragment";
    case RewardType::Diamond: return "Diamond";
    case RewardType::Gold: return "Gold";
    case RewardType::Stamina: return "Stamina";
    case RewardType::GoldenKey: return "Golden Key";
    case RewardType::MagicRune: return "Magic Rune";
    case RewardType::RedBean: return "Red Bean";
    case RewardType::GoldDungeonTicket: return "Gold Dungeon Ticket";
    case RewardType::SoulDungeonTicket: return "Soul Dungeon Ticket";
    case RewardType::TimeDungeonTicket: return "Time Dungeon Ticket";
    case RewardType::AdFree: return "No Adverts";
    case RewardType::FreeAdTicket: return "Free Ad Ticket";
    case RewardType::Artifact: return "Relic";
    case RewardType::HeroSkin: return "Hero Skin";
    case RewardType::Ad: return "Advert";
    case RewardType::NormalChest: return "Chest";
    case RewardType::SpecialChest: return "Special Chest";
    case RewardType::UserXp: return "Experience";
    case RewardType::BattlePassXp: return "Pass Experience";
    // A type without a text here shows its enum name.
    default: return std::string(enumName(rewardType));
    }
}

// Credits gold straight to the counter and ignores other types. As it does not go through
// saveReward, the gold quest and achievement do not advance.
void PackageRewards::saveRewardByAmount(const PackageItem& reward, int factor) {
    if (reward.rewardType != RewardType::Gold) return;
    // Widened before the multiplication: 3 x 1,000,000,000 does not fit in a 32-bit int.
    credit<ResourceCoin>(int64_t(factor) * reward.amount);
}

// Runs onSuccess once the price is settled. A failed payment calls nothing and returns nothing, so
// the caller notices it only by onSuccess not running.
void PackageRewards::checkToBuyWithPricingNonIap(const PackagePricing& pricing, std::function<void()> onSuccess,
                                                 const std::string& adItemId) {
    const int price = pricing.price;
    bool paid = false;
    switch (pricing.priceCurrency) {
    case CurrencyType::Diamond: paid = pay<ResourceDiamond>(price); break;
    case CurrencyType::Gold: paid = pay<ResourceCoin>(price); break;
    case CurrencyType::GoldenKey: paid = pay<ResourceGoldenKey>(price); break;
    case CurrencyType::MagicRune: paid = pay<ResourceMagicRune>(price); break;
    case CurrencyType::RedBean: paid = pay<ResourceTimeRune>(price); break;
    case CurrencyType::GoldDungeonTicket: paid = pay<ResourceGoldDungeonTicket>(price); break;
    case CurrencyType::SoulDungeonTicket: paid = pay<ResourceSoulDungeonTicket>(price); break;
    case CurrencyType::TimeDungeonTicket: paid = pay<ResourceTimeDungeonTicket>(price); break;
    case CurrencyType::Ad:
        // onSuccess moves into the ad's callback, so this case has to return and not reach the
        // check at the end. Whatever onSuccess captures must stay valid until that callback runs.
        AdHelper::showRewardedVideoValidated(
            adItemId,
            [onSuccess = std::move(onSuccess)] {
                if (onSuccess) onSuccess();
                // The check for the remove-ad popup is queued after onSuccess has run, and
                // onComplete tells the queue that the task is over. Without a queue the check is
                // skipped.
                if (PopupQueueMeta* queue = PopupQueueMeta::instance())
                    queue->addToQueue(std::make_shared<QueuedTask>([](std::function<void()> onComplete) {
                        AdHelper::checkForShowingPopupRemoveAd(std::move(onComplete));
                    }));
            },
            {});
        return;
    case CurrencyType::Free:
    case CurrencyType::Iap:
    case CurrencyType::Event:
    case CurrencyType::Stamina:
    case CurrencyType::Undo:
    case CurrencyType::AddBottle:
    // No balance is touched for these currencies, so onSuccess runs at once.
    case CurrencyType::NextLevel: paid = true; break;
    }
    // An empty onSuccess is allowed; the price has been taken all the same.
    if (paid && onSuccess) onSuccess();
}

} // namespace Keldo
