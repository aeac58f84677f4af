/*
 * Follows a purchase from the shop's call through the store's report to the grant and the consume.
 * StorePurchases starts the payment and stores it as pending, YrkIap passes the store's answer on
 * as an event, and IapMeta credits the rewards; the store answers on a later world step, so tests
 * look both before and after stepping. The publisher's account, the preferences and the product
 * registry are shared static state that each test sets up and clears. The restart tests run the
 * whole game several times on one profile folder to show that a payment is granted once across
 * starts.
 */
#include <gtest/gtest.h>

#include "ZorvFoundation/Utility/PackageDayRewards.h"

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
#include "Helper/ResourceFreeAdTicket.h"
#include "Meta/IapMeta.h"
#include "Meta/YrkIap.h"
#include "tests/game/Meta/PurchaseTestSupport.h"
#include "Popup/PopupListPackageReward.h"
#include "Templates/PopupTemplates.h"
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

// Notes the purchase events in the order they arrive. It adds itself to the bus on construction
// and removes itself on destruction, so the bus never keeps a pointer to a dead listener. A
// success is noted by package name and a failure by store id, as in "success Diamond1" and "failed
// d1".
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

// Compares the whole entry, arguments included, and searches the full log, so it tells that a call
// was made but not when or how often.
bool storeCalled(const std::string& call) {
    const auto& calls = Publisher::calls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// The lobby as it stands when a purchase starts: canvas, purchase front and grant, the store's
// catalogue loaded and the front's lists delivered.
class MetaPurchaseFlow : public ::testing::Test {
protected:
    void SetUp() override {
        registerPopupTemplates();
        PersistenceAsset::install(purchaseRegistry());
        addQuestRows();
        // The counters are initialised before the front and the grant exist, so that a grant has
        // loaded values to add to.
        ResourceDiamond::instance().init();
        ResourceCoin::instance().init();
        StaminaStore::init();
        canvas = world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
        Publisher::setCatalogue(purchaseCatalogue());
        frontObject = world.create("YrkIap");
        frontObject->addComponent<YrkIap>();
        world.create("IapMeta")->addComponent<IapMeta>();
        // The shop items arrive on the second step; one step is too early for the check below.
        world.steps(2);
        ASSERT_TRUE(YrkIap::shopItems);
    }
    // The registry is installed globally and would otherwise leak into the next test.
    void TearDown() override { PersistenceAsset::install(nullptr); }

    // The store answers on the step after the call, so the payment's outcome and its grant are
    // complete when this returns.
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
    // The pending purchase is stored before the store answers, so it survives if the game ends in
    // between.
    EXPECT_EQ(PreferenceStore::getInt(StorePurchases::kPendingKey), 8);
    EXPECT_TRUE(storeCalled("startPayment d1"));
    EXPECT_EQ(ResourceDiamond::value(), 0) << "granted before the store answered";

    world.step();
    EXPECT_EQ(events.heard, std::vector<std::string>{"success Diamond1"});
    // The pack gives 100; the first purchase doubles it to 200, and the second one further down
    // adds 100 for 300.
    EXPECT_EQ(ResourceDiamond::value(), 200);
    ASSERT_TRUE(canvas->lastToast());
    EXPECT_EQ(canvas->lastToast()->message, IapMeta::kFirstPurchaseToast);
    EXPECT_EQ(StorePurchases::getPurchasedCount(PackageType::Diamond1), 1);
    EXPECT_EQ(StorePurchases::getLastDayPurchasedPackage(PackageType::Diamond1), 20260615);
    // The deposit takes the price once even when the rewards are doubled: 99 now, 198 after the
    // second purchase.
    EXPECT_EQ(DepositGiftHelper::getPriceDeposited(), 99);
    EXPECT_EQ(AchievementProgress::getCurrentValue(AchievementType::MakeInAppPurchase), 1.f);
    EXPECT_EQ(questAvailable(TimedRewardId::QdMakeIap), 1);
    EXPECT_TRUE(QuestProgress::isReadyClaim(QuestProgress::getRewardSnapshot(TimedRewardId::QdMakeIap)));
    EXPECT_FALSE(pendingStored());
    // Consumed after the grant; an entry left here would be reported by the store again.
    EXPECT_TRUE(Publisher::unconsumedPurchases().empty());

    buy(PackageType::Diamond1);
    EXPECT_EQ(ResourceDiamond::value(), 300);
    EXPECT_EQ(StorePurchases::getPurchasedCount(PackageType::Diamond1), 2);
    EXPECT_EQ(DepositGiftHelper::getPriceDeposited(), 198);
}

TEST_F(MetaPurchaseFlow, AFailedOrCancelledPaymentGrantsNothingAndKeepsThePendingPurchase) {
    for (PaymentOutcome outcome : {PaymentOutcome::Fail, PaymentOutcome::Cancel}) {
        events.heard.clear();
        // The script covers a single payment, so it is set anew for each outcome.
        Publisher::scriptNextPayment(outcome);
        buy(PackageType::Diamond2);
        EXPECT_EQ(events.heard, std::vector<std::string>{"failed d2"});
        // The front forgets its open product, so the next payment can start, while the shop still
        // remembers which package was being bought.
        EXPECT_FALSE(YrkIap::pendingProductId);
        EXPECT_EQ(ResourceDiamond::value(), 0);
        EXPECT_EQ(StorePurchases::getPurchasedCount(PackageType::Diamond2), 0);
        EXPECT_EQ(DepositGiftHelper::getPriceDeposited(), 0);
        EXPECT_EQ(StorePurchases::getCachedPurchasingGood().packageType, PackageType::Diamond2);
    }
}

TEST_F(MetaPurchaseFlow, TheGrantFollowsThePaidProductNotAnEditedPendingPurchase) {
    StorePurchases::buyProduct(PackageType::Diamond1);
    // Changed after the payment began and before the report: the store id in the report, not the
    // stored number, must decide what is granted. Otherwise a 99 pack would yield a membership.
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
    // Paid straight at the store, so no pending purchase was stored for d2. Both reports arrive in
    // the same step and have to be told apart by their store ids.
    Publisher::startPayment("d2", "", {}, {});
    world.step();

    EXPECT_EQ(events.heard, (std::vector<std::string>{"success Diamond1", "success Diamond2"}));
    // Two different packs, each doubled as its own first purchase: 200 and 1100.
    EXPECT_EQ(ResourceDiamond::value(), 200 + 1100);
    EXPECT_EQ(StorePurchases::getPurchasedCount(PackageType::Diamond2), 1);
    EXPECT_TRUE(Publisher::unconsumedPurchases().empty());
    EXPECT_FALSE(pendingStored());

    events.heard.clear();
    world.steps(2);
    EXPECT_TRUE(events.heard.empty()) << "a consumed payment is not granted again";

    // The store now sells a product that the registry does not know, so there is nothing to look
    // up for the grant.
    Publisher::setCatalogue({{"ghost", Engine::ProductKind::Consumable, 99, ""}});
    Publisher::startPayment("ghost", "", {}, {});
    world.step();
    EXPECT_TRUE(events.heard.empty());
    EXPECT_TRUE(world.logged("ghost (order"));
    ASSERT_EQ(Publisher::unconsumedPurchases().size(), 1u) << "a payment nothing can grant is kept";
}

// One run of the game on a profile folder: the lobby's purchase objects, the store's catalogue,
// and `play` on the started world; at the end the device keeps its store account.
// The purchase registry with the lobby offers' own products: store ids standard, mythic, deal.
std::unique_ptr<PersistenceAsset> restartRegistry() {
    auto registry = purchaseRegistry();
    auto& list = registry->listProductPackage;
    list.push_back(product(PackageType::MembershipStandard, CurrencyType::Iap, 499, "standard", {{RewardType::Diamond, 3000, 0}}));
    list.push_back(product(PackageType::MythicSale, CurrencyType::Iap, 1499, "mythic", {{RewardType::Diamond, 1500, 0}}));
    list.push_back(product(PackageType::DailyDeal, CurrencyType::Iap, 199, "deal", {{RewardType::Diamond, 1800, 0}, {RewardType::FreeAdTicket, 5, 0}}));
    return registry;
}

std::vector<Engine::StoreProduct> restartCatalogue() {
    auto catalogue = purchaseCatalogue();
    // The ids have to match those in restartRegistry, since a reported payment finds its product
    // by store id.
    for (const char* pid : {"standard", "mythic", "deal"}) catalogue.push_back({pid, Engine::ProductKind::Consumable, 199, ""});
    return catalogue;
}

// Runs the game once from start to end on the given profile. Calling it again with the same folder
// acts as a restart: the world is new, while the preferences come from the folder and the store
// account from the previous run. The caller resets the publisher after the last run.
void runGame(const std::filesystem::path& profile, const std::function<void(TestWorld&)>& play) {
    TestWorld world;
    registerPopupTemplates();
    Engine::openStores(profile.string());
    PersistenceAsset::install(restartRegistry());
    addQuestRows();
    // Every counter a grant at start may credit is read from the profile first, as the game does.
    ResourceDiamond::instance().init();
    ResourceCoin::instance().init();
    ResourceFreeAdTicket::instance().init();
    StaminaStore::init();
    world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
    // A catalogue carried over from an earlier run is left as it is.
    if (Publisher::catalogue().empty()) Publisher::setCatalogue(restartCatalogue());
    world.create("YrkIap")->addComponent<YrkIap>();
    world.create("IapMeta")->addComponent<IapMeta>();
    // A payment left over from the previous run is reported and granted during these steps, so
    // `play` already sees its result.
    world.steps(2);
    play(world);
    // Keeps the account beyond this world; without it the next run would find no unconsumed
    // payment to grant.
    Publisher::keepAccountForNextEngine();
    Engine::closeStores();
    PersistenceAsset::install(nullptr);
}

// The player pays and the game stops before the store's report reaches it: the next start asks
// the store, grants the payment once for the product paid, and consumes it.
TEST(MetaPurchaseRestart, APaymentReportedAfterARestartIsGrantedOnceAndConsumed) {
    const std::filesystem::path profile =
        std::filesystem::temp_directory_path() / Engine::str("keldo-purchase-restart-", getpid());
    // Starts from an empty folder, in case an earlier run with the same process id left one
    // behind.
    std::filesystem::remove_all(profile);

    runGame(profile, [](TestWorld& world) {
        StorePurchases::buyProduct(PackageType::Diamond2);
        // The order matters: the payment is started first and the listener removed before the
        // step, so the store takes the money and its report reaches nobody.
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
        // Asks the store once more in the same run; a payment already consumed must not come back.
        StorePurchases::restorePurchases({});
        world.steps(2);
        EXPECT_EQ(ResourceDiamond::value(), 1100);
    });
    // The third start reads the balance from the profile, which also shows that the grant was
    // saved and not just held in memory.
    runGame(profile, [](TestWorld&) {
        EXPECT_EQ(ResourceDiamond::value(), 1100) << "granted once";
        EXPECT_EQ(StorePurchases::getPurchasedCount(PackageType::Diamond2), 1);
    });
    // The account kept for the next run is static and would reach the following test.
    Publisher::reset();
    std::filesystem::remove_all(profile);
}

// Each kind of product of the shop, paid while the game stops before the store's report: the next
// start grants it once, and a third start finds nothing more to grant.
TEST(MetaPurchaseRestart, EachKindOfProductPaidBeforeAStopIsGrantedOnceAfterIt) {
    // `diamonds` is the whole balance after the restart, and `check` looks at whatever else the
    // product changes. The premium membership gives 5200: 5000 from its package and 200 as the
    // reward of the day.
    struct Case {
        const char* name;
        PackageType type;
        int diamonds;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"diamond pack", PackageType::Diamond1, 200, [] {}},
        {"starter pack", PackageType::StarterPack, 300, [] { EXPECT_EQ(ResourceCoin::value(), 1000); }},
        {"remove adverts", PackageType::AdFree, 3500, [] {
             EXPECT_TRUE(StorePurchases::isAdsFree());
             EXPECT_EQ(ResourceFreeAdTicket::value(), 10);
         }},
        {"daily deal", PackageType::DailyDeal, 1800, [] { EXPECT_EQ(ResourceFreeAdTicket::value(), 5); }},
        {"membership", PackageType::MembershipPremium, 5200,
         [] { EXPECT_TRUE(MembershipTracker::isPurchasedMembership(MembershipType::Premium)); }},
        {"daily-login pass", PackageType::DailyLoginPass, 300, [] { EXPECT_TRUE(PassDailyRewards::isPassPurchased("DailyLoginPass")); }},
        {"standard membership", PackageType::MembershipStandard, 3200,
         [] { EXPECT_TRUE(MembershipTracker::isClaimedRewardMembershipToday(MembershipType::Standard)); }},
        {"mythic sale", PackageType::MythicSale, 1500, [] {
             EXPECT_TRUE(PackageDayRewards::isPackageStarted(PackageType::MythicSale));
             EXPECT_TRUE(PackageDayRewards::isClaimedDayReward(1, PackageType::MythicSale)) << "the purchase paid day 1";
             EXPECT_FALSE(PackageDayRewards::isClaimedDayReward(2, PackageType::MythicSale));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The type in the folder name gives each case a profile of its own, so one case's balance
        // cannot reach the next.
        const std::filesystem::path profile =
            std::filesystem::temp_directory_path() / Engine::str("keldo-purchase-kinds-", getpid(), "-", int(c.type));
        std::filesystem::remove_all(profile);
        runGame(profile, [&](TestWorld& world) {
            ResourceFreeAdTicket::instance().init();
            StorePurchases::buyProduct(c.type);
            Publisher::setPurchaseListener(nullptr);
            world.step();
            // The ad-free product is a one-time item that the store lists as owned, while the
            // others wait as unconsumed. The sum is 1 for either kind, which proves that the
            // payment went through.
            ASSERT_EQ(Publisher::unconsumedPurchases().size() + Publisher::ownedOneTimeItems().size(), 1u);
        });
        // Both starts expect the same balance: the first has to grant the payment, and the second
        // must find nothing left to add.
        for (int start = 0; start < 2; ++start)
            runGame(profile, [&](TestWorld& world) {
                ResourceFreeAdTicket::instance().init();
                world.steps(2);
                EXPECT_EQ(ResourceDiamond::value(), c.diamonds) << "start " << start;
                c.check();
                EXPECT_TRUE(Publisher::unconsumedPurchases().empty());
            });
        Publisher::reset();
        std::filesystem::remove_all(profile);
    }
}

// A restore answered while a payment is open lists nothing of that payment; the payment's own
// report still grants it.
TEST_F(MetaPurchaseFlow, ARestoreDuringAnOpenPaymentDoesNotCancelItsGrant) {
    // Both requests are open when the step runs. The restore's answer does not know the new
    // payment, and taking that as proof that nothing was paid would drop the grant.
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
    // One-time products are recorded by store id as owned and are not counted per package.
    EXPECT_EQ(StorePurchases::getPurchasedCount(PackageType::AdFree), 0);
    EXPECT_EQ(DepositGiftHelper::getPriceDeposited(), 499);
    // The store reports an owned item on every restore, so the record of ownership has to stop a
    // second grant.
    StorePurchases::restorePurchases({});
    world.steps(2);
    EXPECT_EQ(DepositGiftHelper::getPriceDeposited(), 499) << "an owned one-time product is granted once";

    // Makes sure the weekly step is still there, so that the 0 below is the purchase's doing.
    ASSERT_EQ(TimedRewardSchedule::getRewardSnapshot(TimedRewardId::StarterPack, false).availableCount, 1);
    buy(PackageType::StarterPack);
    EXPECT_EQ(TimedRewardSchedule::getRewardSnapshot(TimedRewardId::StarterPack, false).availableCount, 0);
    EXPECT_TRUE(StorePurchases::isPurchasedStarterPack());
    // Balances add up through this test: the ad-free bonus is 3500, so the starter pack brings it
    // to 3800.
    EXPECT_EQ(ResourceDiamond::value(), IapMeta::kRemoveAdDiamonds + 300) << "the ad-free product paid its bonus first";
    EXPECT_EQ(ResourceCoin::value(), 1000);

    buy(PackageType::MembershipPremium);
    EXPECT_TRUE(MembershipTracker::isPurchasedMembership(MembershipType::Premium));
    EXPECT_TRUE(MembershipTracker::isClaimedRewardMembershipToday(MembershipType::Premium));
    EXPECT_TRUE(StorePurchases::isAdsFree());
    EXPECT_EQ(ResourceDiamond::value(), IapMeta::kRemoveAdDiamonds + 300 + 5000 + 200) << "the product's package as once-rewards, and today's";

    // Taken just before the purchase, so the next check measures the pass alone.
    const int diamonds = ResourceDiamond::value();
    buy(PackageType::DailyLoginPass);
    EXPECT_TRUE(PassDailyRewards::isPassPurchased("DailyLoginPass"));
    EXPECT_EQ(ResourceDiamond::value(), diamonds + 300) << "the pass pays its package";
    // One price for each product bought: 499 for the adverts, 199 for the starter pack, 999 for
    // the membership and 499 for the pass, 2196 in all.
    EXPECT_EQ(DepositGiftHelper::getPriceDeposited(), 499 + 199 + 999 + 499);
}

// Bought again while active, a membership keeps its days left and adds its own; the purchase pays
// the package again, and today's reward is not paid twice.
TEST_F(MetaPurchaseFlow, BuyingAnActiveMembershipAgainExtendsIt) {
    buy(PackageType::MembershipPremium);
    EXPECT_EQ(ResourceDiamond::value(), 5200);
    // Ten of the 30 days are used up. The purchase below adds 30 to the 20 left and gives 50, and
    // the third one gives 80.
    world.setDeviceTime(world.deviceTime().addDays(10));
    ASSERT_EQ(MembershipTracker::getDaysRemainActiveMembership(MembershipType::Premium), 20);
    buy(PackageType::MembershipPremium);
    EXPECT_EQ(MembershipTracker::getDaysRemainActiveMembership(MembershipType::Premium), 50);
    EXPECT_EQ(ResourceDiamond::value(), 5200 + 5000 + 200) << "the package again, and day 10's reward";
    // Bought a second time on the same day: the package's 5000 are paid again, but the 200 of the
    // day are not, so 10400 becomes 15400.
    buy(PackageType::MembershipPremium);
    EXPECT_EQ(MembershipTracker::getDaysRemainActiveMembership(MembershipType::Premium), 80);
    EXPECT_EQ(ResourceDiamond::value(), 10400 + 5000) << "today's reward was paid already";

    // With 80 days left, day 79 is still covered and day 80 is the first one without the
    // membership.
    world.setDeviceTime(world.deviceTime().addDays(79));
    EXPECT_TRUE(MembershipTracker::isPurchasedMembership(MembershipType::Premium));
    world.setDeviceTime(world.deviceTime().addDays(1));
    EXPECT_FALSE(MembershipTracker::isPurchasedMembership(MembershipType::Premium));
    buy(PackageType::MembershipPremium);
    EXPECT_EQ(MembershipTracker::getDaysRemainActiveMembership(MembershipType::Premium), 30) << "an ended one starts anew";
}

TEST_F(MetaPurchaseFlow, RestoreAsksTheStoreAndReportsItsAnswer) {
    // An empty optional means that no answer has come yet, which a plain bool could not tell from
    // a refusal.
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
    // Wipes the local records as a new install would, while the store still knows the owned item.
    PreferenceStore::deleteAll();
    ASSERT_FALSE(StorePurchases::isOneTimeProductPurchased("noads"));
    StorePurchases::restorePurchases({});
    world.step();
    EXPECT_TRUE(StorePurchases::isOneTimeProductPurchased("noads"));
    EXPECT_TRUE(StorePurchases::checkIsPurchasedNoAds()) << "a reinstall gets its advert removal back";
}

// With no front to ask, restore answers false inside the call instead of leaving the caller
// waiting, and a purchase ends before it reaches the publisher.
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
    // Neither product has a store id, so nothing may be stored as pending: no report would ever
    // come to clear it.
    StorePurchases::buyProduct(PackageType::GoldAd);
    StorePurchases::buyProduct(PackageType::Gold5);
    StorePurchases::buyProduct(PendingPurchase(PackageType::Gold5, 3, 4));
    EXPECT_FALSE(PreferenceStore::hasKey(StorePurchases::kPendingKey));
    EXPECT_FALSE(YrkIap::pendingProductId);

    StorePurchases::buyProduct(PendingPurchase(PackageType::Diamond2, 3, 4));
    // The two further numbers of the pending purchase are packed with the package type into one
    // stored integer; 3 and 4 with Diamond2 give 30409.
    EXPECT_EQ(PreferenceStore::getInt(StorePurchases::kPendingKey), 30409);
    EXPECT_EQ(YrkIap::pendingProductId, "d2");
    PersistenceAsset::install(nullptr);
}


// ---- Every package kind from payment to grant ----

std::unique_ptr<PersistenceAsset> kindsRegistry() {
    auto registry = purchaseRegistry();
    registry->listProductPackage.push_back(
        product(PackageType::MembershipStandard, CurrencyType::Iap, 499, "standard", {{RewardType::Diamond, 3000, 0}}));
    // Stands for packages without a grant rule of their own: it is expected to pay its package and
    // be counted, nothing more.
    registry->listProductPackage.push_back(
        product(PackageType::HeroMiner, CurrencyType::Iap, 299, "miner", {{RewardType::Gold, 2000, 0}}));
    return registry;
}

std::vector<Engine::StoreProduct> kindsCatalogue() {
    auto catalogue = purchaseCatalogue();
    // The same ids as in kindsRegistry; a product missing from either side could not go from
    // payment to grant.
    catalogue.push_back({"standard", Engine::ProductKind::Consumable, 499, ""});
    catalogue.push_back({"miner", Engine::ProductKind::Consumable, 299, ""});
    return catalogue;
}

// A fresh lobby per case: canvas with its popups, purchase front and grant, store catalogue loaded.
struct Lobby {
    // Declared first and therefore destroyed last, after the listener that ~Lobby releases.
    TestWorld world;
    CanvasGlobal* canvas = nullptr;
    IapMeta* grant = nullptr;
    std::unique_ptr<PurchaseEvents> events;

    Lobby() {
        registerPopupTemplates();
        PersistenceAsset::install(kindsRegistry());
        addQuestRows();
        ResourceDiamond::instance().init();
        ResourceCoin::instance().init();
        StaminaStore::init();
        canvas = world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
        Publisher::setCatalogue(kindsCatalogue());
        Engine::GameObject* store = world.create("YrkIap");
        store->addComponent<YrkIap>();
        // The grant sits on the front's own object, so a test can remove this component, leave the
        // front running and later add a new grant in the same place.
        grant = store->addComponent<IapMeta>();
        world.steps(2);
        // Created after the start-up steps, so `heard` holds just what the test itself causes.
        events = std::make_unique<PurchaseEvents>();
    }
    ~Lobby() {
        // The listener leaves the bus while the world is still alive.
        events.reset();
        PersistenceAsset::install(nullptr);
    }
    void buy(PackageType type) {
        StorePurchases::buyProduct(type);
        world.step();
    }
};

// Takes each case through the same checks in a new lobby: events, balances, deposit, achievement,
// quest, consumption and the reward list. What is peculiar to one kind of package is left to the
// case's own `check`.
TEST(MetaPurchaseKinds, EveryPackageKindGoesFromPaymentToItsGrant) {
    struct Case {
        const char* name;
        std::vector<PackageType> buys;
        // Totals after all purchases of the case. A new store starts with 30 stamina, so the
        // premium membership's 50 means 20 granted and the standard one's 40 means 10.
        int diamonds, gold, stamina, deposit;
        // The doubled first pack lists 1, as its two equal diamond rewards merge; the starter pack
        // lists 2, diamonds and gold.
        size_t listed; // rewards (equal ones merged) in the last reward list shown; 0: no list
        std::function<void()> check;
    };
    const Case cases[] = {
        {"first diamond pack, doubled", {PackageType::Diamond1}, 200, 0, 30, 99, 1,
         [] { EXPECT_EQ(StorePurchases::getPurchasedCount(PackageType::Diamond1), 1); }},
        {"second diamond pack, single", {PackageType::Diamond1, PackageType::Diamond1}, 300, 0, 30, 198, 1,
         [] { EXPECT_EQ(StorePurchases::getPurchasedCount(PackageType::Diamond1), 2); }},
        {"starter pack uses its weekly step", {PackageType::StarterPack}, 300, 1000, 30, 199, 2,
         [] { EXPECT_EQ(TimedRewardSchedule::getRewardSnapshot(TimedRewardId::StarterPack, false).availableCount, 0); }},
        {"one-time ad-free product, with the remove-adverts bonus", {PackageType::AdFree}, 3500, 0, 30, 499, 3,
         [] {
             EXPECT_EQ(ResourceFreeAdTicket::value(), 10);
             EXPECT_TRUE(StorePurchases::isOneTimeProductPurchased("noads"));
             EXPECT_TRUE(StorePurchases::isAdsFree());
             EXPECT_EQ(StorePurchases::getPurchasedCount(PackageType::AdFree), 0) << "one-time products are not counted";
         }},
        {"premium membership starts, today's reward paid", {PackageType::MembershipPremium}, 5200, 0, 50, 999, 2,
         [] {
             EXPECT_EQ(MembershipTracker::getDaysRemainActiveMembership(MembershipType::Premium), 30);
             EXPECT_TRUE(MembershipTracker::isClaimedRewardMembershipToday(MembershipType::Premium));
             EXPECT_TRUE(StorePurchases::isAdsFree());
         }},
        {"standard membership starts", {PackageType::MembershipStandard}, 3200, 0, 40, 499, 2,
         [] {
             EXPECT_TRUE(MembershipTracker::isPurchasedMembership(MembershipType::Standard));
             EXPECT_TRUE(MembershipTracker::isClaimedRewardMembershipToday(MembershipType::Standard));
             EXPECT_FALSE(StorePurchases::isAdsFree());
         }},
        {"daily-login pass opens its track", {PackageType::DailyLoginPass}, 300, 0, 30, 499, 1,
         [] { EXPECT_TRUE(PassDailyRewards::isPassPurchased("DailyLoginPass")); }},
        {"any other package", {PackageType::HeroMiner}, 0, 2000, 30, 299, 1,
         [] { EXPECT_EQ(StorePurchases::getLastDayPurchasedPackage(PackageType::HeroMiner), 20260615); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built inside the loop, so each case starts with empty balances and every pack's first
        // purchase still ahead.
        Lobby lobby;
        for (PackageType type : c.buys) lobby.buy(type);
        std::vector<std::string> heard;
        // One success per purchase, in the order bought; a failure or a repeated grant would make
        // the lists differ.
        for (PackageType type : c.buys) heard.push_back("success " + std::string(enumName(type)));
        EXPECT_EQ(lobby.events->heard, heard);
        EXPECT_EQ(ResourceDiamond::value(), c.diamonds);
        EXPECT_EQ(ResourceCoin::value(), c.gold);
        EXPECT_EQ(StaminaStore::stamina(), c.stamina);
        EXPECT_EQ(DepositGiftHelper::getPriceDeposited(), c.deposit);
        // Counts purchases, not money: two packs give 2.
        EXPECT_EQ(AchievementProgress::getCurrentValue(AchievementType::MakeInAppPurchase), float(c.buys.size()));
        EXPECT_EQ(questAvailable(TimedRewardId::QdMakeIap), 1) << "the purchase quest is ready to claim";
        EXPECT_TRUE(Publisher::unconsumedPurchases().empty());
        EXPECT_FALSE(YrkIap::pendingProductId);
        if (c.listed > 0) {
            ASSERT_TRUE(lobby.canvas->isAlreadyShown<PopupListPackageReward>());
            PopupListPackageReward* list = lobby.canvas->showPopup<PopupListPackageReward>(); // the one open
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->listReward.size(), c.listed) << "credited by the grant, once: the list only shows it";
        } else {
            EXPECT_FALSE(lobby.canvas->isAlreadyShown<PopupListPackageReward>());
        }
        c.check();
    }
}

TEST(MetaPurchaseKinds, TheFirstDiamondPackShowsItsRewardsTwiceInTheListAndAToast) {
    Lobby lobby;
    lobby.buy(PackageType::Diamond1);
    ASSERT_TRUE(lobby.canvas->isAlreadyShown<PopupListPackageReward>());
    // The toast marks the first purchase and comes along with the reward list, not in its place.
    ASSERT_TRUE(lobby.canvas->lastToast());
    EXPECT_EQ(lobby.canvas->lastToast()->message, IapMeta::kFirstPurchaseToast);
}

// ---- The purchase front's mends ----

// The store's answer comes after the time-out: the player is told the payment failed, and the
// late payment is still granted, once.
TEST(MetaPurchaseTimeOut, APaymentWithoutResultFailsAfterTheTimeOutAndALateResultIsStillGranted) {
    Lobby lobby;
    // Places the answer 30 s after the time-out, so the failure is reported first and the success
    // later.
    Publisher::scriptNextPaymentDelay(YrkIap::kPaymentTimeoutSeconds + 30);
    StorePurchases::buyProduct(PackageType::Diamond1);
    // The front keeps its own record, the store id as text, next to the package number that
    // StorePurchases stores.
    EXPECT_EQ(PreferenceStore::getString(YrkIap::kPendingKey), "d1") << "the open payment is stored";
    lobby.world.advance(YrkIap::kPaymentTimeoutSeconds - 1);
    EXPECT_TRUE(lobby.events->heard.empty());
    // One second before the time-out plus 1.1 s is 0.1 s past it.
    lobby.world.advance(1.1);
    EXPECT_EQ(lobby.events->heard, std::vector<std::string>{"failed d1"});
    EXPECT_FALSE(YrkIap::pendingProductId);
    EXPECT_FALSE(PreferenceStore::hasKey(YrkIap::kPendingKey));
    EXPECT_EQ(ResourceDiamond::value(), 0);

    // Now 30.1 s past the time-out, so the late answer has arrived. The front no longer has a
    // pending product, and the grant has to work from the report alone.
    lobby.world.advance(30);
    EXPECT_EQ(lobby.events->heard, (std::vector<std::string>{"failed d1", "success Diamond1"}));
    EXPECT_EQ(ResourceDiamond::value(), 200);
    EXPECT_TRUE(Publisher::unconsumedPurchases().empty());
    // Another full time-out passes to show that no timer is left that could add a second failure.
    lobby.world.advance(YrkIap::kPaymentTimeoutSeconds);
    EXPECT_EQ(lobby.events->heard.size(), 2u);
}

TEST(MetaPurchaseTimeOut, APaymentOpenAtAStopStillTimesOutAfterTheRestart) {
    const std::filesystem::path profile =
        std::filesystem::temp_directory_path() / Engine::str("keldo-purchase-timeout-", getpid());
    std::filesystem::remove_all(profile);
    runGame(profile, [](TestWorld& world) {
        // Puts the answer so far away that the first run ends with the payment still open.
        Publisher::scriptNextPaymentDelay(1000);
        StorePurchases::buyProduct(PackageType::Diamond2);
        world.step();
    });
    runGame(profile, [](TestWorld& world) {
        // Created inside the second run, because the first run's world and its listeners are gone.
        PurchaseEvents events;
        EXPECT_EQ(YrkIap::pendingProductId, "d2") << "the pending product outlives the process";
        // The wait is counted from this start, not from the moment the player paid in the earlier
        // run.
        world.advance(YrkIap::kPaymentTimeoutSeconds + 0.1);
        EXPECT_EQ(events.heard, std::vector<std::string>{"failed d2"});
    });
    Publisher::reset();
    std::filesystem::remove_all(profile);
}

TEST(MetaPurchaseGrant, ASwitchedOffGrantStillGrants) {
    Lobby lobby;
    // Money has already been taken when the report arrives, so a disabled component must still
    // hear the event and credit the rewards.
    lobby.grant->setEnabled(false);
    lobby.buy(PackageType::Diamond1);
    EXPECT_EQ(ResourceDiamond::value(), 200);
    EXPECT_EQ(DepositGiftHelper::getPriceDeposited(), 99);
}

// With no grant listening, the payment stays with the store; the next report grants it once.
TEST(MetaPurchaseGrant, APaymentNothingGrantedIsNotConsumedAndIsGrantedByTheNextReport) {
    Lobby lobby;
    Engine::GameObject* store = lobby.grant->gameObject();
    Engine::destroy(lobby.grant);
    // Lets the removal take effect, so that nothing is listening when the payment is reported.
    lobby.world.step();
    lobby.buy(PackageType::Diamond1);
    EXPECT_EQ(ResourceDiamond::value(), 0);
    // The front consumes a payment after something has granted it. Consuming it here would lose
    // the purchase, as the store would not report it again.
    ASSERT_EQ(Publisher::unconsumedPurchases().size(), 1u) << "not consumed without its grant";
    EXPECT_TRUE(lobby.world.logged("nothing granted the payment of d1"));

    store->addComponent<IapMeta>();
    // The new grant gets a step to start before the store is asked to report.
    lobby.world.step();
    StorePurchases::restorePurchases({});
    lobby.world.step();
    EXPECT_EQ(ResourceDiamond::value(), 200);
    EXPECT_TRUE(Publisher::unconsumedPurchases().empty());
    StorePurchases::restorePurchases({});
    lobby.world.steps(2);
    EXPECT_EQ(ResourceDiamond::value(), 200) << "granted once";
}

// The game stopped between the grant and the consume: the order is recorded as granted, so the
// next report only consumes it.
TEST(MetaPurchaseGrant, AnOrderRecordedAsGrantedIsOnlyConsumed) {
    Lobby lobby;
    // Keeps the report from the front, so the payment stays unconsumed and ungranted while the
    // test prepares the record.
    Publisher::setPurchaseListener(nullptr);
    Publisher::startPayment("d1", "", {}, {});
    lobby.world.step();
    ASSERT_EQ(Publisher::unconsumedPurchases().size(), 1u);
    const int64_t order = Publisher::unconsumedPurchases()[0].orderId;
    // Marks the order by its id, as if the rewards had been credited just before the stop.
    PreferenceStore::setBool(Engine::str(YrkIap::kGrantedOrderPrefix, order), true);
    Publisher::setPurchaseListener(YrkIap::instance());
    StorePurchases::restorePurchases({});
    lobby.world.step();
    // Nothing was ever credited in this test, so a balance of 0 shows that the record alone holds
    // the grant back.
    EXPECT_EQ(ResourceDiamond::value(), 0);
    EXPECT_TRUE(Publisher::unconsumedPurchases().empty());
}

// For a moment after the start the shop items are missing, yet a report may already need to know
// whether its product can be consumed. The front then answers from the catalogue, and gives the
// same answer once the items are there.
TEST(MetaPurchaseFront, ProductKindsComeFromTheCatalogueBeforeTheShopItemsArrive) {
    TestWorld world;
    world.create("YrkIap")->addComponent<YrkIap>();
    world.step();
    ASSERT_FALSE(YrkIap::shopItems) << "the store has not answered yet";
    YrkIap* front = YrkIap::instance();
    EXPECT_TRUE(front->isConsumableProduct("com.keldo.diamond1"));
    EXPECT_FALSE(front->isOneTimeProduct("com.keldo.diamond1"));
    EXPECT_FALSE(front->isConsumableProduct("unknown")) << "an unknown product is not taken for a consumable";
    world.step();
    ASSERT_TRUE(YrkIap::shopItems);
    EXPECT_TRUE(front->isConsumableProduct("com.keldo.diamond1"));
}

TEST(MetaPurchaseFront, AFailedLoginIsRetriedEveryFiveSecondsOfRealTime) {
    TestWorld world;
    // Two failures in a row, so the third attempt is the first that can succeed.
    Publisher::scriptNextLogin(false);
    Publisher::scriptNextLogin(false);
    world.create("YrkIap")->addComponent<YrkIap>();
    // Counts attempts in the publisher's log, whether they failed or succeeded.
    const auto logins = [] { return std::count(Publisher::calls().begin(), Publisher::calls().end(), "autoLogin"); };
    world.steps(2);
    EXPECT_EQ(logins(), 1);
    // The extra 0.05 s carries the clock just over the retry interval.
    world.advance(YrkIap::kLoginRetrySeconds + 0.05);
    EXPECT_EQ(logins(), 2);
    world.advance(YrkIap::kLoginRetrySeconds + 0.05);
    EXPECT_EQ(logins(), 3);
    EXPECT_TRUE(world.logged("logged in"));
    // Two more intervals without a new attempt: success ends the retries.
    world.advance(YrkIap::kLoginRetrySeconds * 2);
    EXPECT_EQ(logins(), 3);
}

TEST(MetaPurchaseFront, SubscriptionsAreReadFromTheStoresListOnceItIsDelivered) {
    TestWorld world;
    Publisher::setCatalogue({{"vip", Engine::ProductKind::Subscription, 999, ""}});
    world.create("YrkIap")->addComponent<YrkIap>();
    world.steps(2);
    YrkIap* front = YrkIap::instance();
    ASSERT_TRUE(YrkIap::subscriptionItems && YrkIap::subscriptionItems->empty());
    // With no subscription in the store's list yet, the flag kept on the device is what answers.
    StorePurchases::setPurchasedSubscription("vip", true);
    EXPECT_TRUE(front->isSubscribedTo("vip")) << "an empty list: the stored flag answers";

    // Without a listener the payment reaches the list but not the front, so the query below is
    // what brings it in.
    Publisher::setPurchaseListener(nullptr);
    Publisher::startPayment("vip", "", {}, {});
    world.step();
    bool done = false;
    front->querySubscription([&] { done = true; });
    world.step();
    EXPECT_TRUE(done);
    EXPECT_TRUE(front->isSubscribedTo("vip"));
    // Once the list has entries, a missing id means not subscribed.
    EXPECT_FALSE(front->isSubscribedTo("other")) << "a delivered list answers for what it lacks";
}

} // namespace
