/*
 * Drives the purchase records, the ad-free state and the discount popup gate through their static
 * interfaces, with a fresh test world standing for one player profile. The purchase fixture
 * installs a package registry and then lets the purchase state load itself, so each of its tests
 * starts with nothing bought. Several cases write the preference store directly and then ask the
 * static functions, which separates what is cached in memory from what is stored. The gate and the
 * packed pending purchase are tested without a world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Helper/DiscountCardGate.h"
#include "Helper/MembershipTracker.h"
#include "Meta/YrkIap.h"
#include "tests/game/Meta/PurchaseTestSupport.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;
using namespace Keldo::Testing;
using Engine::PreferenceStore;
using Engine::Publisher;
using Engine::Testing::TestWorld;

namespace {

TEST(HelperPendingPurchase, PacksIntoOneIntAndUnpacksWhatIsStored) {
    // The layout is highValue * 10000 + midValue * 100 + package type, so 1, 23 and type 45 give
    // 10000 + 2300 + 45 = 12345.
    EXPECT_EQ(PendingPurchase(PackageType::StarterPack, 0, 0).serialize(), 28);
    EXPECT_EQ(PendingPurchase(PackageType::MembershipStandard, 1, 23).serialize(), 12345);

    struct Case {
        int stored;
        PackageType type;
        int high, mid;
    };
    const Case cases[] = {
        {12345, PackageType::MembershipStandard, 1, 23},
        {0, PackageType::None, 0, 0},
        {28, PackageType::StarterPack, 0, 0},
        {2147480046, PackageType::MembershipPremium, 214748, 0},
        {48, PackageType::None, 0, 0},  // no package type 48
        {-28, PackageType::None, 0, 0}, // a foreign value
    };
    for (const Case& c : cases) {
        // Starts from values no case expects, so a field that deserialize() leaves untouched shows
        // up, also for the inputs that must decode to None.
        PendingPurchase p(PackageType::Gold1, 9, 9);
        p.deserialize(c.stored);
        EXPECT_EQ(p.packageType, c.type) << c.stored;
        EXPECT_EQ(p.highValue, c.high) << c.stored;
        EXPECT_EQ(p.midValue, c.mid) << c.stored;
    }
}

class HelperStorePurchases : public ::testing::Test {
protected:
    void SetUp() override {
        PersistenceAsset::install(purchaseRegistry());
        StorePurchases::init();
    }
    // The installed registry is static state that would outlive this fixture, so it is taken out
    // again.
    void TearDown() override { PersistenceAsset::install(nullptr); }
    TestWorld world;
};

TEST_F(HelperStorePurchases, PriceTextPrefersTheStoresAndFallsBackToTheData) {
    EXPECT_EQ(StorePurchases::getFormattedLocalizedPrice(PackageType::Diamond1), "$0.99") << "no front yet";
    Publisher::setCatalogue(purchaseCatalogue());
    world.create("YrkIap")->addComponent<YrkIap>();
    world.steps(2);
    EXPECT_EQ(StorePurchases::getFormattedLocalizedPrice(PackageType::Diamond1), "0,99 EUR");
    EXPECT_EQ(StorePurchases::getFormattedLocalizedPrice(PackageType::StarterPack), "$1.99") << "empty store text";
    // Gold5 gets a price from neither source, so the placeholder text is returned.
    EXPECT_EQ(StorePurchases::getFormattedLocalizedPrice(PackageType::Gold5), StorePurchases::kNoPriceText);
}

TEST_F(HelperStorePurchases, AdFreeComesFromTheStoredFlagOrAnActivePremiumMembership) {
    EXPECT_FALSE(StorePurchases::isAdsFree());
    // Owning some other product or subscription must not switch the adverts off.
    StorePurchases::setPurchasedOneTimeProduct("noads");
    StorePurchases::setPurchasedSubscription("vip", true);
    EXPECT_FALSE(StorePurchases::isAdsFree());

    MembershipTracker::purchasedMembership(MembershipType::Premium);
    EXPECT_TRUE(StorePurchases::isAdsFree());
    // A premium membership counts only while it runs. The stored flag is compared before and after
    // expiry to show that the lapse neither writes nor removes it.
    const bool storedBefore = PreferenceStore::hasKey(StorePurchases::kAdFreeKey);
    world.advanceDeviceTime(31 * 86400.0);
    EXPECT_FALSE(StorePurchases::isAdsFree());
    EXPECT_EQ(PreferenceStore::hasKey(StorePurchases::kAdFreeKey), storedBefore);

    StorePurchases::setPurchasedAdFree();
    EXPECT_TRUE(StorePurchases::isAdsFree());
    EXPECT_TRUE(StorePurchases::checkIsPurchasedNoAds());
}

TEST_F(HelperStorePurchases, TheAdFreeCacheIsWhatIsAdsFreeReads) {
    PreferenceStore::setBool(StorePurchases::kAdFreeKey, true);
    // A direct write to the store goes unnoticed until init() or an ownership change reloads the
    // cache.
    EXPECT_FALSE(StorePurchases::isAdsFree());
    StorePurchases::init();
    EXPECT_TRUE(StorePurchases::isAdsFree());
    PreferenceStore::setBool(StorePurchases::kAdFreeKey, false);
    StorePurchases::setPurchasedSubscription("vip", false);
    EXPECT_FALSE(StorePurchases::isAdsFree()) << "an ownership change refreshes the cache";
}

TEST(HelperStorePurchasesProfiles, TheAdFreeFlagOfOneProfileIsNotReadForTheNext) {
    {
        TestWorld first;
        StorePurchases::setPurchasedAdFree();
        EXPECT_TRUE(StorePurchases::isAdsFree());
    }
    // No init() runs for the second world, so a cached true left from the first would be caught
    // here.
    TestWorld next;
    EXPECT_FALSE(StorePurchases::isAdsFree()) << "a fresh profile has bought nothing";
}

TEST_F(HelperStorePurchases, ASubscriptionChangeIsAnnouncedOnlyWhenTheFlagChanges) {
    struct Heard : IEventListener<SubscriptionChangedEvent> {
        std::vector<std::string> pids;
        // Registered for exactly the life of the listener, so the bus keeps no pointer to a dead
        // stack object.
        Heard() { EventBus::AddListener<SubscriptionChangedEvent>(this); }
        ~Heard() override { EventBus::RemoveListener<SubscriptionChangedEvent>(this); }
        void OnEvent(SubscriptionChangedEvent e) override { pids.push_back(e.pid); }
    } heard;
    StorePurchases::setPurchasedSubscription("vip", true);
    StorePurchases::setPurchasedSubscription("vip", true);
    StorePurchases::setPurchasedSubscription("vip", false);
    // Three calls give two events: off to on, a silent repeat, then on to off.
    EXPECT_EQ(heard.pids, (std::vector<std::string>{"vip", "vip"}));
    EXPECT_FALSE(StorePurchases::isSubscriptionProductPurchased("vip"));
}

TEST_F(HelperStorePurchases, CountsAndDaysAreKeptPerPackageType) {
    EXPECT_EQ(StorePurchases::increasePurchasedCount(PackageType::Gold1), 1);
    EXPECT_EQ(StorePurchases::increasePurchasedCount(PackageType::Gold1), 2);
    StorePurchases::setLastDayPurchasedPackage(20260101, PackageType::Gold1);
    EXPECT_EQ(StorePurchases::getPurchasedCount(PackageType::Gold2), 0);
    EXPECT_EQ(StorePurchases::getLastDayPurchasedPackage(PackageType::Gold2), 0);
    // The stored key ends in the name of the package type, so renaming an enumerator would orphan
    // saved counts.
    EXPECT_TRUE(PreferenceStore::hasKey(std::string(StorePurchases::kCountPrefix) + "Gold1"));
    EXPECT_EQ(StorePurchases::getLastDayPurchasedPackage(PackageType::Gold1), 20260101);
}

TEST(HelperDiscountCardGate, TheFirstPopupToShowKeepsTheGate) {
    EXPECT_TRUE(DiscountCardGate::canShowDiscoundCard("A"));
    EXPECT_TRUE(DiscountCardGate::canShowDiscoundCard("B"));
    // Asking whether a card may show claims nothing; the gate is taken by setShowed(), and the
    // later call for B does not displace A.
    EXPECT_FALSE(DiscountCardGate::getShownDiscountSource());
    DiscountCardGate::setShowed("A");
    DiscountCardGate::setShowed("B");
    EXPECT_TRUE(DiscountCardGate::canShowDiscoundCard("A"));
    EXPECT_FALSE(DiscountCardGate::canShowDiscoundCard("B"));
    EXPECT_EQ(DiscountCardGate::getShownDiscountSource(), "A");
}

} // namespace
