#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Helper/AchievementProgress.h"
#include "Helper/DepositGiftHelper.h"
#include "Helper/MembershipTracker.h"
#include "Helper/PassDailyRewards.h"
#include "Meta/IapMeta.h"
#include "Meta/YrkIap.h"
#include "tests/game/Meta/PurchaseTestSupport.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;
using namespace Keldo::Testing;
using Engine::PaymentOutcome;
using Engine::PreferenceStore;
using Engine::Publisher;
using Engine::Testing::TestWorld;

namespace {

struct PurchaseEvents : IEventListener<PurchaseSuccessEvent>, IEventListener<PurchaseFailedEvent> {
    std::vector<std::string> heard;
    PurchaseEvents() {
        EventBus::AddListener<PurchaseSuccessEvent>(this);
        EventBus::AddListener<PurchaseFailedEvent>(this);
    }
    ~PurchaseEvents() override {
        EventBus::RemoveListener<PurchaseSuccessEvent>(this);
        EventBus::RemoveListener<PurchaseFailedEvent>(this);
    }
    void OnEvent(PurchaseSuccessEvent e) override { heard.push_back("success " + std::string(enumName(e.packageType))); }
    void OnEvent(PurchaseFailedEvent e) override { heard.push_back("failed " + e.pid); }
};

bool storeCalled(const std::string& call) {
    const auto& calls = Publisher::calls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// The lobby as it stands when a purchase starts: canvas, purchase front and grant, the store's
// catalogue loaded and the front's lists delivered.
class MetaPurchaseFlow : public ::testing::Test {
protected:
    void SetUp() override {
        PersistenceAsset::install(purchaseRegistry());
        addQuestRows();
        ResourceDiamond::instance().init();
        ResourceCoin::instance().init();
        StaminaStore::init();
        canvas = world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
        Publisher::setCatalogue(purchaseCatalogue());
        world.create("YrkIap")->addComponent<YrkIap>();
        world.create("IapMeta")->addComponent<IapMeta>();
        world.steps(2);
        ASSERT_TRUE(YrkIap::shopItems);
    }
    void TearDown() override { PersistenceAsset::install(nullptr); }

    void buy(PackageType type) {
        StorePurchases::buyProduct(type);
        world.step();
    }
    static bool pendingStored() { return PreferenceStore::hasKey(StorePurchases::kPendingKey); }

    TestWorld world;
    CanvasGlobal* canvas = nullptr;
    PurchaseEvents events;
};

TEST_F(MetaPurchaseFlow, ADiamondPackGoesFromPaymentToGrantAndPaysDoubleTheFirstTime) {
    EXPECT_EQ(questAvailable(TimedRewardId::QdMakeIap), 2) << "the purchase quest is not ready before a purchase";
    EXPECT_FALSE(QuestProgress::isReadyClaim(QuestProgress::getRewardSnapshot(TimedRewardId::QdMakeIap)));
    StorePurchases::buyProduct(PackageType::Diamond1);
    EXPECT_EQ(PreferenceStore::getInt(StorePurchases::kPendingKey), 8);
    EXPECT_TRUE(storeCalled("startPayment d1"));
    EXPECT_EQ(ResourceDiamond::value(), 0) << "granted before the store answered";

    world.step();
    EXPECT_EQ(events.heard, std::vector<std::string>{"success Diamond1"});
    EXPECT_EQ(ResourceDiamond::value(), 200);
    ASSERT_TRUE(canvas->lastToast());
    EXPECT_EQ(canvas->lastToast()->message, IapMeta::kFirstPurchaseToast);
    EXPECT_EQ(StorePurchases::getPurchasedCount(PackageType::Diamond1), 1);
    EXPECT_EQ(StorePurchases::getLastDayPurchasedPackage(PackageType::Diamond1), 20260615);
    EXPECT_EQ(DepositGiftHelper::getPriceDeposited(), 99);
    EXPECT_EQ(AchievementProgress::getCurrentValue(AchievementType::MakeInAppPurchase), 1.f);
    EXPECT_EQ(questAvailable(TimedRewardId::QdMakeIap), 1);
    EXPECT_TRUE(QuestProgress::isReadyClaim(QuestProgress::getRewardSnapshot(TimedRewardId::QdMakeIap)));
    EXPECT_FALSE(pendingStored());
    EXPECT_TRUE(Publisher::unconsumedPurchases().empty());

    buy(PackageType::Diamond1);
    EXPECT_EQ(ResourceDiamond::value(), 300);
    EXPECT_EQ(StorePurchases::getPurchasedCount(PackageType::Diamond1), 2);
    EXPECT_EQ(DepositGiftHelper::getPriceDeposited(), 198);
}

TEST_F(MetaPurchaseFlow, AFailedOrCancelledPaymentGrantsNothingAndKeepsThePendingPurchase) {
    for (PaymentOutcome outcome : {PaymentOutcome::Fail, PaymentOutcome::Cancel}) {
        events.heard.clear();
        Publisher::scriptNextPayment(outcome);
        buy(PackageType::Diamond2);
        EXPECT_EQ(events.heard, std::vector<std::string>{"failed d2"});
        EXPECT_FALSE(YrkIap::pendingProductId);
        EXPECT_EQ(ResourceDiamond::value(), 0);
        EXPECT_EQ(StorePurchases::getPurchasedCount(PackageType::Diamond2), 0);
        EXPECT_EQ(DepositGiftHelper::getPriceDeposited(), 0);
        EXPECT_EQ(StorePurchases::getCachedPurchasingGood().packageType, PackageType::Diamond2);
    }
}

TEST_F(MetaPurchaseFlow, TheGrantFollowsThePaidProductNotAnEditedPendingPurchase) {
    StorePurchases::buyProduct(PackageType::Diamond1);
    PreferenceStore::setInt(StorePurchases::kPendingKey, int(PackageType::MembershipPremium));
    world.step();

    EXPECT_EQ(events.heard, std::vector<std::string>{"success Diamond1"});
    EXPECT_EQ(ResourceDiamond::value(), 200);
    EXPECT_FALSE(MembershipTracker::isPurchasedMembership(MembershipType::Premium));
    EXPECT_EQ(StorePurchases::getPurchasedCount(PackageType::MembershipPremium), 0);
    EXPECT_EQ(DepositGiftHelper::getPriceDeposited(), 99);
    EXPECT_TRUE(world.logged("is not the paid d1"));
    EXPECT_FALSE(pendingStored());
}

TEST_F(MetaPurchaseFlow, APaymentForAProductNotBeingBoughtGrantsNothingAndIsKept) {
    StorePurchases::buyProduct(PackageType::Diamond1);
    Publisher::startPayment("d2", "", {}, {});
    world.step();

    EXPECT_EQ(events.heard, std::vector<std::string>{"success Diamond1"});
    EXPECT_EQ(ResourceDiamond::value(), 200);
    EXPECT_EQ(StorePurchases::getPurchasedCount(PackageType::Diamond2), 0);
    EXPECT_TRUE(world.logged("d2 (order"));
    ASSERT_EQ(Publisher::unconsumedPurchases().size(), 1u);
    EXPECT_EQ(Publisher::unconsumedPurchases()[0].productId, "d2");

    events.heard.clear();
    Publisher::startPayment("d2", "", {}, {});
    world.step();
    EXPECT_TRUE(events.heard.empty()) << "nothing pending, nothing granted";
    EXPECT_EQ(ResourceDiamond::value(), 200);
}

TEST_F(MetaPurchaseFlow, EachKindOfProductIsGrantedItsOwnWay) {
    buy(PackageType::AdFree);
    EXPECT_TRUE(StorePurchases::isOneTimeProductPurchased("noads"));
    EXPECT_FALSE(StorePurchases::isAdsFree()) << "owning a one-time product alone is not ad-free";
    EXPECT_EQ(StorePurchases::getPurchasedCount(PackageType::AdFree), 0);
    EXPECT_EQ(DepositGiftHelper::getPriceDeposited(), 0);

    ASSERT_EQ(TimedRewardSchedule::getRewardSnapshot(TimedRewardId::StarterPack, false).availableCount, 1);
    buy(PackageType::StarterPack);
    EXPECT_EQ(TimedRewardSchedule::getRewardSnapshot(TimedRewardId::StarterPack, false).availableCount, 0);
    EXPECT_TRUE(StorePurchases::isPurchasedStarterPack());
    EXPECT_EQ(ResourceDiamond::value(), 300);
    EXPECT_EQ(ResourceCoin::value(), 1000);

    buy(PackageType::MembershipPremium);
    EXPECT_TRUE(MembershipTracker::isPurchasedMembership(MembershipType::Premium));
    EXPECT_TRUE(MembershipTracker::isClaimedRewardMembershipToday(MembershipType::Premium));
    EXPECT_TRUE(StorePurchases::isAdsFree());
    EXPECT_EQ(ResourceDiamond::value(), 300 + 5000 + 200);

    const int diamonds = ResourceDiamond::value();
    buy(PackageType::DailyLoginPass);
    EXPECT_TRUE(PassDailyRewards::isPassPurchased("DailyLoginPass"));
    EXPECT_EQ(ResourceDiamond::value(), diamonds) << "the pass itself pays the day rewards";
    EXPECT_EQ(DepositGiftHelper::getPriceDeposited(), 199 + 999 + 499);
}

TEST_F(MetaPurchaseFlow, RestoreAsksTheStoreAndReportsItsAnswer) {
    std::optional<bool> answer;
    StorePurchases::restorePurchases([&](bool ok) { answer = ok; });
    EXPECT_TRUE(storeCalled("restorePurchases"));
    EXPECT_FALSE(answer) << "answered before the store did";
    world.step();
    EXPECT_EQ(answer, true);

    Publisher::scriptNextRestore(false);
    StorePurchases::restorePurchases([&](bool ok) { answer = ok; });
    world.step();
    EXPECT_EQ(answer, false);
}

TEST_F(MetaPurchaseFlow, RestoreRecordsTheOneTimeProductsTheStoreReports) {
    Publisher::startPayment("noads", "", {}, {});
    world.step();
    PreferenceStore::deleteAll();
    ASSERT_FALSE(StorePurchases::isOneTimeProductPurchased("noads"));
    StorePurchases::restorePurchases({});
    world.step();
    EXPECT_TRUE(StorePurchases::isOneTimeProductPurchased("noads"));
}

TEST(MetaPurchaseFront, WithoutAFrontNothingIsPaidAndRestoreAnswersFalse) {
    TestWorld world;
    PersistenceAsset::install(purchaseRegistry());
    std::optional<bool> answer;
    StorePurchases::restorePurchases([&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, false);
    StorePurchases::buyProduct(PackageType::Diamond1);
    EXPECT_TRUE(world.logged("no purchase front"));
    EXPECT_TRUE(Publisher::calls().empty());
    PersistenceAsset::install(nullptr);
}

TEST(MetaPurchaseFront, AProductWithoutStoreIdIsNotBought) {
    TestWorld world;
    PersistenceAsset::install(purchaseRegistry());
    world.create("YrkIap")->addComponent<YrkIap>();
    StorePurchases::buyProduct(PackageType::GoldAd);
    StorePurchases::buyProduct(PackageType::Gold5);
    StorePurchases::buyProduct(PendingPurchase(PackageType::Gold5, 3, 4));
    EXPECT_FALSE(PreferenceStore::hasKey(StorePurchases::kPendingKey));
    EXPECT_FALSE(YrkIap::pendingProductId);

    StorePurchases::buyProduct(PendingPurchase(PackageType::Diamond2, 3, 4));
    EXPECT_EQ(PreferenceStore::getInt(StorePurchases::kPendingKey), 30409);
    EXPECT_EQ(YrkIap::pendingProductId, "d2");
    PersistenceAsset::install(nullptr);
}

} // namespace
