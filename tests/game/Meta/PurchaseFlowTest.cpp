#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <unistd.h>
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
        frontObject = world.create("YrkIap");
        frontObject->addComponent<YrkIap>();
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
    Engine::GameObject* frontObject = nullptr;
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

// The player paid for d2 (outside the shop flow, or a payment the game lost track of): it is
// granted as d2, once, and consumed. A store id no product has is left unconsumed.
TEST_F(MetaPurchaseFlow, EveryReportedPaymentIsGrantedOnceForThePaidProduct) {
    StorePurchases::buyProduct(PackageType::Diamond1);
    Publisher::startPayment("d2", "", {}, {});
    world.step();

    EXPECT_EQ(events.heard, (std::vector<std::string>{"success Diamond1", "success Diamond2"}));
    EXPECT_EQ(ResourceDiamond::value(), 200 + 1100);
    EXPECT_EQ(StorePurchases::getPurchasedCount(PackageType::Diamond2), 1);
    EXPECT_TRUE(Publisher::unconsumedPurchases().empty());
    EXPECT_FALSE(pendingStored());

    events.heard.clear();
    world.steps(2);
    EXPECT_TRUE(events.heard.empty()) << "a consumed payment is not granted again";

    Publisher::setCatalogue({{"ghost", Engine::ProductKind::Consumable, 99, ""}});
    Publisher::startPayment("ghost", "", {}, {});
    world.step();
    EXPECT_TRUE(events.heard.empty());
    EXPECT_TRUE(world.logged("ghost (order"));
    ASSERT_EQ(Publisher::unconsumedPurchases().size(), 1u) << "a payment nothing can grant is kept";
}

// One run of the game on a profile folder: the lobby's purchase objects, the store's catalogue,
// and `play` on the started world; at the end the device keeps its store account.
void runGame(const std::filesystem::path& profile, const std::function<void(TestWorld&)>& play) {
    TestWorld world;
    Engine::openStores(profile.string());
    PersistenceAsset::install(purchaseRegistry());
    addQuestRows();
    ResourceDiamond::instance().init();
    ResourceCoin::instance().init();
    StaminaStore::init();
    world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
    if (Publisher::catalogue().empty()) Publisher::setCatalogue(purchaseCatalogue());
    world.create("YrkIap")->addComponent<YrkIap>();
    world.create("IapMeta")->addComponent<IapMeta>();
    world.steps(2);
    play(world);
    Publisher::keepAccountForNextEngine();
    Engine::closeStores();
    PersistenceAsset::install(nullptr);
}

// The player pays and the game stops before the store's report reaches it: the next start asks
// the store, grants the payment once for the product paid, and consumes it.
TEST(MetaPurchaseRestart, APaymentReportedAfterARestartIsGrantedOnceAndConsumed) {
    const std::filesystem::path profile =
        std::filesystem::temp_directory_path() / Engine::str("keldo-purchase-restart-", getpid());
    std::filesystem::remove_all(profile);

    runGame(profile, [](TestWorld& world) {
        StorePurchases::buyProduct(PackageType::Diamond2);
        Publisher::setPurchaseListener(nullptr); // the game is gone when the store answers
        world.step();
        ASSERT_EQ(Publisher::unconsumedPurchases().size(), 1u);
        EXPECT_EQ(ResourceDiamond::value(), 0);
    });
    runGame(profile, [](TestWorld& world) {
        EXPECT_EQ(ResourceDiamond::value(), 1100) << "granted at start, doubled as a first purchase";
        EXPECT_EQ(StorePurchases::getPurchasedCount(PackageType::Diamond2), 1);
        EXPECT_EQ(DepositGiftHelper::getPriceDeposited(), 499);
        EXPECT_TRUE(Publisher::unconsumedPurchases().empty());
        EXPECT_FALSE(PreferenceStore::hasKey(StorePurchases::kPendingKey));
        StorePurchases::restorePurchases({});
        world.steps(2);
        EXPECT_EQ(ResourceDiamond::value(), 1100);
    });
    runGame(profile, [](TestWorld&) {
        EXPECT_EQ(ResourceDiamond::value(), 1100) << "granted once";
        EXPECT_EQ(StorePurchases::getPurchasedCount(PackageType::Diamond2), 1);
    });
    Publisher::reset();
    std::filesystem::remove_all(profile);
}

// A restore answered while a payment is open lists nothing of that payment; the payment's own
// report still grants it.
TEST_F(MetaPurchaseFlow, ARestoreDuringAnOpenPaymentDoesNotCancelItsGrant) {
    StorePurchases::restorePurchases({});
    StorePurchases::buyProduct(PackageType::Diamond1);
    world.step();
    EXPECT_EQ(events.heard, std::vector<std::string>{"success Diamond1"});
    EXPECT_EQ(ResourceDiamond::value(), 200);
    EXPECT_TRUE(Publisher::unconsumedPurchases().empty());
}

TEST_F(MetaPurchaseFlow, EachKindOfProductIsGrantedItsOwnWay) {
    buy(PackageType::AdFree);
    EXPECT_TRUE(StorePurchases::isOneTimeProductPurchased("noads"));
    EXPECT_TRUE(StorePurchases::isAdsFree()) << "the one-time product's package removes the adverts";
    EXPECT_EQ(StorePurchases::getPurchasedCount(PackageType::AdFree), 0);
    EXPECT_EQ(DepositGiftHelper::getPriceDeposited(), 499);
    StorePurchases::restorePurchases({});
    world.steps(2);
    EXPECT_EQ(DepositGiftHelper::getPriceDeposited(), 499) << "an owned one-time product is granted once";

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
    EXPECT_EQ(ResourceDiamond::value(), 300 + 5000 + 200) << "the product's package as once-rewards, and today's";

    const int diamonds = ResourceDiamond::value();
    buy(PackageType::DailyLoginPass);
    EXPECT_TRUE(PassDailyRewards::isPassPurchased("DailyLoginPass"));
    EXPECT_EQ(ResourceDiamond::value(), diamonds + 300) << "the pass pays its package";
    EXPECT_EQ(DepositGiftHelper::getPriceDeposited(), 499 + 199 + 999 + 499);
}

// Bought again while active, a membership keeps its days left and adds its own; the purchase pays
// the package again, and today's reward is not paid twice.
TEST_F(MetaPurchaseFlow, BuyingAnActiveMembershipAgainExtendsIt) {
    buy(PackageType::MembershipPremium);
    EXPECT_EQ(ResourceDiamond::value(), 5200);
    world.setDeviceTime(world.deviceTime().addDays(10));
    ASSERT_EQ(MembershipTracker::getDaysRemainActiveMembership(MembershipType::Premium), 20);
    buy(PackageType::MembershipPremium);
    EXPECT_EQ(MembershipTracker::getDaysRemainActiveMembership(MembershipType::Premium), 50);
    EXPECT_EQ(ResourceDiamond::value(), 5200 + 5000 + 200) << "the package again, and day 10's reward";
    buy(PackageType::MembershipPremium);
    EXPECT_EQ(MembershipTracker::getDaysRemainActiveMembership(MembershipType::Premium), 80);
    EXPECT_EQ(ResourceDiamond::value(), 10400 + 5000) << "today's reward was paid already";

    world.setDeviceTime(world.deviceTime().addDays(79));
    EXPECT_TRUE(MembershipTracker::isPurchasedMembership(MembershipType::Premium));
    world.setDeviceTime(world.deviceTime().addDays(1));
    EXPECT_FALSE(MembershipTracker::isPurchasedMembership(MembershipType::Premium));
    buy(PackageType::MembershipPremium);
    EXPECT_EQ(MembershipTracker::getDaysRemainActiveMembership(MembershipType::Premium), 30) << "an ended one starts anew";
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
    EXPECT_TRUE(StorePurchases::checkIsPurchasedNoAds()) << "a reinstall gets its advert removal back";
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
