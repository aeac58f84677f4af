/*
 * Tests shop cells end to end: a cell is built in a small test world, clicked like a player would,
 * and judged by what changed in balances, reward popup, toast, payment log and labels. The fixture
 * installs a product registry and store catalogue first, since the cells' prices and rewards are
 * expected to come from them. Balances and purchases live in static stores shared by the cells, so
 * expected values carry on from one click to the next within a test. Daily, weekly and interval
 * limits are driven by moving the device clock, after which a cell must be refreshed or switched
 * on again before its state is read.
 */
#include <gtest/gtest.h>

#include "engine/store/PreferenceStore.h"

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "Game/Lobby/ItemPackageIap.h"
#include "Game/Lobby/ItemPackageNonIap.h"
#include "Helper/PackageRewards.h"
#include "Helper/ResourceGoldDungeonTicket.h"
#include "Helper/ResourceGoldenKey.h"
#include "Helper/ResourceMagicRune.h"
#include "Helper/ResourceRedBean.h"
#include "Helper/ResourceSoulDungeonTicket.h"
#include "Helper/ResourceTimeDungeonTicket.h"
#include "Meta/IapMeta.h"
#include "Meta/YrkIap.h"
#include "Popup/PopupListPackageReward.h"
#include "Templates/PopupTemplates.h"
#include "Templates/WidgetTemplates.h"
#include "ZorvFoundation/Ui/ItemResource.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/testing/TestWorld.h"
#include "tests/game/Meta/PurchaseTestSupport.h"

using namespace Keldo;
using namespace Keldo::Testing;
using Engine::DateTime;
using Engine::Publisher;
using Engine::Testing::TestWorld;

namespace {

// Registers itself for as long as it lives, so the bus does not keep a pointer to a dead listener
// once the fixture is gone. The count is never reset within a test; tests compare it with an
// earlier reading or with the total of granted buys so far.
struct RewardedEvents : IEventListener<OnProductPackageRewarded> {
    int heard = 0;
    RewardedEvents() { EventBus::AddListener<OnProductPackageRewarded>(this); }
    ~RewardedEvents() override { EventBus::RemoveListener<OnProductPackageRewarded>(this); }
    void OnEvent(OnProductPackageRewarded) override { ++heard; }
};

// Extends the registry of the purchase tests with the rows these cells sell. Many expectations are
// worked out from these numbers: three buys of Gold1 at 50 take 1000 diamonds down to 850, so a
// changed price or amount here means new figures in the tests.
std::unique_ptr<PersistenceAsset> shopRegistry() {
    auto registry = purchaseRegistry();
    auto& list = registry->listProductPackage;
    list.push_back(product(PackageType::Gold1, CurrencyType::Diamond, 50, "", {{RewardType::Gold, 1000, 0}}));
    list.push_back(product(PackageType::Gold2, CurrencyType::Diamond, 30, "", {{RewardType::Gold, 300, 0}}));
    list.push_back(product(PackageType::NormalChest, CurrencyType::Free, 0, "", {{RewardType::Gold, 10, 0}}));
    // The id "heart" and the price 299 appear again in the catalogue entry added in SetUp, whose
    // text "2,99 EUR" is what the weekly limit test expects on the price label. Keep the two in
    // step.
    list.push_back(product(PackageType::HeartBundle, CurrencyType::Iap, 299, "heart", {{RewardType::Stamina, 20, 0}}));
    list.push_back(product(PackageType::GoldenKey1, CurrencyType::GoldenKey, 1, "", {{RewardType::Gold, 50, 0}}));
    // The only row with several rewards. Their order matters: the last test expects the first
    // amount text to read x1000 and the second x50, which leaves the two golden keys for the third
    // icon.
    list.push_back(product(PackageType::SuperDeal, CurrencyType::Free, 0, "",
                           {{RewardType::Gold, 1000, 0}, {RewardType::Diamond, 50, 0}, {RewardType::GoldenKey, 2, 0}}));
    return registry;
}

// The shop page with the store behind it; cells are made switched off, set up as the layout
// would, then switched on.
class LobbyShopCells : public ::testing::Test {
protected:
    // The registry goes in before any resource, store or cell is set up, and the catalogue is
    // handed to the publisher before the store components exist. Two world steps then pass before
    // a test makes its first cell.
    void SetUp() override {
        registerPopupTemplates();
        PersistenceAsset::install(shopRegistry());
        addQuestRows();
        // The unary plus turns each captureless lambda into a plain function pointer. Without it
        // every lambda would have its own type and the braced list could not be deduced, so the
        // loop would not compile.
        for (auto init : {+[] { ResourceDiamond::instance().init(); }, +[] { ResourceCoin::instance().init(); },
                          +[] { ResourceGoldenKey::instance().init(); }, +[] { ResourceMagicRune::instance().init(); },
                          +[] { ResourceRedBean::instance().init(); }, +[] { ResourceGoldDungeonTicket::instance().init(); },
                          +[] { ResourceSoulDungeonTicket::instance().init(); },
                          +[] { ResourceTimeDungeonTicket::instance().init(); }, +[] { ResourceFreeAdTicket::instance().init(); }})
            init();
        StaminaStore::init();
        canvas = world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
        auto catalogue = purchaseCatalogue();
        catalogue.push_back({"heart", Engine::ProductKind::Consumable, 299, "2,99 EUR"});
        Publisher::setCatalogue(catalogue);
        Engine::GameObject* store = world.create("YrkIap");
        store->addComponent<YrkIap>();
        store->addComponent<IapMeta>();
        world.steps(2);
    }
    // Runs before the fixture's members are destroyed, so the objects still held by the world are
    // torn down after the registry has been taken out.
    void TearDown() override { PersistenceAsset::install(nullptr); }

    // The object is inactive while its fields are filled, so nothing that runs on activation sees
    // a half-configured cell. setUp comes after the package type and price text are assigned,
    // which lets a test override either; the advert test relies on this to write its own price
    // text. It is called before this function returns, so tests may capture locals by reference.
    template <typename T> T* cell(PackageType type, const std::function<void(T&)>& setUp = {}) {
        Engine::GameObject* object = world.create("Cell");
        object->setActive(false);
        T* c = object->addComponent<T>();
        c->packageType = type;
        c->textPrice = Engine::Ref<Engine::Text>(world.create("Price", object->transform())->addComponent<Engine::Text>());
        if (setUp) setUp(*c);
        object->setActive(true);
        world.step();
        return c;
    }
    Engine::Text* text(const std::string& name, Engine::GameObject* parent) {
        return world.create(name, parent->transform())->addComponent<Engine::Text>();
    }
    // Makes "Negative" a sibling of the node's object, not a child. Tests follow the node through
    // the active flag of the object that holds it.
    ItemNode* node(Engine::GameObject* parent) {
        Engine::GameObject* holder = world.create("Node", parent->transform());
        world.create("Negative", parent->transform());
        return holder->addComponent<ItemNode>();
    }
    // The reward list the last buy opened, or none.
    PopupListPackageReward* rewardList() {
        // The check has to come first: showPopup is a request to open the popup, so calling it
        // with none open would hide the very case that the "nothing granted" tests look for.
        if (!canvas->isAlreadyShown<PopupListPackageReward>()) return nullptr;
        return canvas->showPopup<PopupListPackageReward>();
    }
    // Time moves on half a second even when no list is open. Tests call it between buys so that a
    // list left from an earlier buy is not mistaken for the result of the next one.
    void closeRewardList() {
        if (rewardList()) canvas->hidePopup<PopupListPackageReward>();
        world.advance(0.5);
    }
    std::string toast() const { return canvas->lastToast() ? canvas->lastToast()->message : ""; }
    // A match at position 0 means the entry starts with "startPayment"; other logged calls are
    // ignored. The log grows through a test, so a check made after earlier purchases needs a
    // reading from before the click.
    int payments() const {
        return int(std::count_if(Publisher::calls().begin(), Publisher::calls().end(),
                                 [](const std::string& c) { return c.rfind("startPayment", 0) == 0; }));
    }
    // date() drops the time of day, so this lands one second past the coming midnight whatever the
    // hour: Monday 15:00 becomes Tuesday 00:00:01.
    void nextDay() { world.setDeviceTime(world.deviceTime().date().addDays(1).addSeconds(1)); }

    // Declared first and therefore destroyed last, so the event listener below unregisters while
    // the world still exists.
    TestWorld world;
    CanvasGlobal* canvas = nullptr;
    RewardedEvents rewarded;
};

// One price path for every non-store price: the currencies the game holds are charged, an advert
// price goes through the advert gate (a free-advert ticket here), the rest pay nothing.
TEST_F(LobbyShopCells, EachCurrencyIsChargedThroughTheOnePricePath) {
    struct Row {
        CurrencyType currency;
        std::function<int()> held; // none: nothing to charge
        std::function<void(int)> hold;
    };
    // The tag carries a resource class as a value, so a generic lambda can recover the type and
    // bind its static getter and setter. The returned functions capture nothing and can be stored
    // in the rows after this call ends.
    const auto res = [](auto tag) {
        using R = typename decltype(tag)::type;
        return std::pair<std::function<int()>, std::function<void(int)>>{[] { return static_cast<int>(R::value()); },
                                                                          [](int v) { R::setValue(v); }};
    };
    std::vector<Row> rows;
    const auto add = [&](CurrencyType c, auto tag) {
        auto [get, set] = res(tag);
        rows.push_back({c, get, set});
    };
    add(CurrencyType::Diamond, std::type_identity<ResourceDiamond>{});
    add(CurrencyType::Gold, std::type_identity<ResourceCoin>{});
    add(CurrencyType::GoldenKey, std::type_identity<ResourceGoldenKey>{});
    add(CurrencyType::MagicRune, std::type_identity<ResourceMagicRune>{});
    add(CurrencyType::RedBean, std::type_identity<ResourceRedBean>{});
    add(CurrencyType::GoldDungeonTicket, std::type_identity<ResourceGoldDungeonTicket>{});
    add(CurrencyType::SoulDungeonTicket, std::type_identity<ResourceSoulDungeonTicket>{});
    add(CurrencyType::TimeDungeonTicket, std::type_identity<ResourceTimeDungeonTicket>{});
    add(CurrencyType::Ad, std::type_identity<ResourceFreeAdTicket>{});
    // With both functions empty, these rows skip the balance check and the short-balance part.
    // They still have to open the list, credit the coins and raise the event.
    for (CurrencyType free : {CurrencyType::Free, CurrencyType::Iap, CurrencyType::Event, CurrencyType::Stamina})
        rows.push_back({free, {}, {}});

    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(enumName(row.currency)));
        // An advert costs one ticket instead of a number, hence price 0. The other currencies pay
        // 3 once although stackCount is 2: a balance of 10 drops to 7 while the reward doubles
        // from 300 to 600.
        const int price = row.currency == CurrencyType::Ad ? 0 : 3;
        auto* c = cell<ItemPackageNonIap>(PackageType::Gold2, [&](ItemPackageNonIap& p) {
            p.overridePricing = true;
            p.newPricing = PackagePricing(row.currency, price, "");
            p.stackCount = 2;
        });
        if (row.hold) row.hold(row.currency == CurrencyType::Ad ? 1 : 10);
        // Read after hold, because the gold row sets this same counter. There 10 coins less the
        // price of 3 gives 7, and the 600 granted make 607, which both the charge check and the
        // credit check must arrive at.
        const int64_t gold = ResourceCoin::value() - (row.currency == CurrencyType::Gold ? price : 0);
        const int before = row.held ? row.held() : 0;
        const int heard = rewarded.heard;
        c->onClick();
        // The list credits the 600 coins; a gold price is taken from the same counter.
        const int credited = row.currency == CurrencyType::Gold ? 600 : 0;
        if (row.held) {
            EXPECT_EQ(row.held(), before - (row.currency == CurrencyType::Ad ? 1 : price) + credited) << "charged";
        }
        PopupListPackageReward* list = rewardList();
        // Stops the test here on a missing list, since the following lines dereference it.
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->listReward.size(), 1u);
        EXPECT_EQ(list->listReward[0].amount, 600) << "stackCount 2 grants the package twice";
        EXPECT_TRUE(list->alsoSaveReward) << "the popup credits a non-store buy";
        EXPECT_EQ(ResourceCoin::value(), gold + 600) << "credited once, by the list alone";
        EXPECT_EQ(rewarded.heard, heard + 1);
        closeRewardList();

        // A balance of 2 is one below the price of 3, so the click must change nothing. For gold
        // this overwrites the 607 left by the first buy. The advert row is left out because its
        // price is 0.
        if (row.hold && row.currency != CurrencyType::Ad) {
            row.hold(2);
            c->onClick();
            EXPECT_EQ(row.held(), 2) << "short: nothing taken";
            EXPECT_EQ(rewardList(), nullptr) << "short: nothing granted";
            EXPECT_EQ(rewarded.heard, heard + 1);
        }
        // Each row builds its own cell, so the old one is removed before the next is made. The
        // pointer must not be used after this.
        Engine::destroy(c->gameObject());
        world.step();
    }
}

TEST_F(LobbyShopCells, ANonStorePriceShowsItsNumberAndAnAdvertPriceKeepsItsText) {
    auto* priced = cell<ItemPackageNonIap>(PackageType::Gold1);
    EXPECT_EQ(priced->textPrice->text(), "50");
    // The text is written while the cell is still off, so finding it unchanged afterwards shows
    // that activation did not replace it with the price 0.
    auto* advert = cell<ItemPackageNonIap>(PackageType::Gold1, [](ItemPackageNonIap& p) {
        p.overridePricing = true;
        p.newPricing = PackagePricing(CurrencyType::Ad, 0, "");
        p.textPrice->setText("Watch");
    });
    EXPECT_EQ(advert->textPrice->text(), "Watch");
}

// Gold1: 3 a day. The fourth buy of the day shows the limit toast; the next day sells 3 again.
TEST_F(LobbyShopCells, ADailyLimitedCellSellsItsAllowanceEachDay) {
    ResourceDiamond::setValue(1000);
    Engine::Text* limit = nullptr;
    auto* c = cell<ItemPackageNonIapDailyLimit>(PackageType::Gold1, [&](ItemPackageNonIapDailyLimit& p) {
        p.timedRewardId = TimedRewardId::Gold1;
        limit = text("Limit", p.gameObject());
        p.textLimit = Engine::Ref<Engine::Text>(limit);
    });
    EXPECT_EQ(limit->text(), "3/3 left");
    // The list is closed after every buy. Three buys at 50 use up the allowance and take 150 of
    // the 1000 diamonds.
    for (int i = 0; i < 3; ++i) {
        c->onClick();
        closeRewardList();
    }
    EXPECT_EQ(limit->text(), "0/3 left");
    EXPECT_EQ(ResourceDiamond::value(), 850);
    c->onClick();
    EXPECT_EQ(toast(), ItemPackageNonIapDailyLimit::kLimitReachedText);
    EXPECT_EQ(ResourceDiamond::value(), 850) << "nothing paid past the limit";
    EXPECT_EQ(rewarded.heard, 3);

    // Midnight less one second, so the two seconds added below cross into the new day. The label
    // is refreshed by hand after each clock change, and one more buy then takes 850 to 800.
    world.setDeviceTime(world.deviceTime().date().addDays(1).addSeconds(-1));
    c->updateUi();
    EXPECT_EQ(limit->text(), "0/3 left") << "one second before midnight";
    world.advanceDeviceTime(2);
    c->updateUi();
    EXPECT_EQ(limit->text(), "3/3 left");
    c->onClick();
    EXPECT_EQ(ResourceDiamond::value(), 800);
}

// The free buy uses one of the three daily steps and does not add a fourth: one free and two paid
// buys leave 1000 - 2 * 50 = 900, and the next click is refused.
TEST_F(LobbyShopCells, ADailyLimitedCellWithAFreeFirstBuyChargesTheRest) {
    ResourceDiamond::setValue(1000);
    Engine::GameObject* badge = nullptr;
    auto* c = cell<ItemPackageNidlFreeOnce>(PackageType::Gold1, [&](ItemPackageNidlFreeOnce& p) {
        p.timedRewardId = TimedRewardId::Gold1;
        ItemNode* n = node(p.gameObject());
        badge = n->gameObject();
        p.nodeFreeOnce = Engine::Ref<ItemNode>(n);
    });
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_TRUE(c->hasNotification());
    c->onClick();
    closeRewardList();
    EXPECT_EQ(ResourceDiamond::value(), 1000) << "the first buy of the day is free";
    EXPECT_FALSE(badge->activeSelf());
    c->onClick();
    closeRewardList();
    c->onClick();
    closeRewardList();
    EXPECT_EQ(ResourceDiamond::value(), 900);
    c->onClick();
    EXPECT_EQ(toast(), ItemPackageNonIapDailyLimit::kLimitReachedText);
    EXPECT_EQ(ResourceDiamond::value(), 900);
    nextDay();
    c->updateUi();
    EXPECT_TRUE(badge->activeSelf()) << "the free buy returns with the reset";
}

// SpecialChestAdFree: one step a day. Free once, then sold at its price without limit.
TEST_F(LobbyShopCells, AFreeOnceCellIsFreeOncePerDayThenSellsAtItsPrice) {
    ResourceDiamond::setValue(1000);
    // The schedule and the product are chosen separately: Gold1's price of 50 is combined with a
    // schedule of one step a day. After the free step, four paid buys cost 200 and leave 800.
    auto* c = cell<ItemPackagageNonIapFreeOnce>(PackageType::Gold1, [&](ItemPackagageNonIapFreeOnce& p) {
        p.timedRewardId = TimedRewardId::SpecialChestAdFree;
    });
    EXPECT_TRUE(c->isFreeOnce());
    c->onClick();
    closeRewardList();
    EXPECT_EQ(ResourceDiamond::value(), 1000);
    for (int i = 0; i < 4; ++i) {
        c->onClick();
        closeRewardList();
    }
    EXPECT_EQ(ResourceDiamond::value(), 800) << "paid buys are not limited";
    EXPECT_FALSE(c->hasNotification());
    nextDay();
    c->refreshNotification();
    EXPECT_TRUE(c->hasNotification());
}

// NormalChestAdFree: one step every 6 hours, none banked on a new game.
TEST_F(LobbyShopCells, ATimedIntervalCellWaitsForItsNextStep) {
    int actions = 0;
    auto* c = cell<ItemPackageNonIapTimedInterval>(PackageType::NormalChest, [&](ItemPackageNonIapTimedInterval& p) {
        p.timedRewardId = TimedRewardId::NormalChestAdFree;
    });
    // Counts granted buys only. The refused clicks at the start and between the steps must leave
    // it alone, so it ends at 2 after five clicks.
    c->setOnRewardedAction([&] { ++actions; });
    c->onClick();
    EXPECT_EQ(toast(), ItemPackageNonIapTimedInterval::kNotReadyText);
    EXPECT_EQ(rewardList(), nullptr);
    world.advanceDeviceTime(6 * 3600 + 5);
    c->onClick();
    ASSERT_NE(rewardList(), nullptr) << "priced Free: granted at once";
    closeRewardList();
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(rewarded.heard, 1);
    c->onClick();
    EXPECT_EQ(rewardList(), nullptr);
    // Steps are due at 6 and 12 hours from the start, not 6 hours after a claim. The first claim
    // came at 6 h 5 s, so adding 6 h less 10 s gives 12 h less 5 s, just too soon; ten more
    // seconds pass the mark.
    world.advanceDeviceTime(6 * 3600 - 10);
    c->onClick();
    EXPECT_EQ(rewardList(), nullptr) << "five seconds early";
    world.advanceDeviceTime(10);
    c->onClick();
    EXPECT_NE(rewardList(), nullptr);
    EXPECT_EQ(actions, 2);
}

// The label reads keys held over price, so "2/1" means two keys for a price of one.
// refreshNotification is expected to redraw this label as well as the dot, as no other refresh is
// called before it is read.
TEST_F(LobbyShopCells, TheKeyOfferShowsTheKeysHeldAndADotWhileAnyAreHeld) {
    auto* c = cell<ItemPackageNonIapArtifact>(PackageType::GoldenKey1);
    EXPECT_EQ(c->textPrice->text(), "0/1");
    EXPECT_FALSE(c->hasNotification());
    ResourceGoldenKey::setValue(2);
    c->refreshNotification();
    EXPECT_EQ(c->textPrice->text(), "2/1");
    EXPECT_TRUE(c->hasNotification());
    c->onClick();
    EXPECT_EQ(ResourceGoldenKey::value(), 1);
}

// HeartBundle: 2 store purchases a week. Purchases made while the cell is off still use their
// step, within the week they were made in.
TEST_F(LobbyShopCells, AStoreCellWithAWeeklyLimitCountsTheStoredPurchases) {
    // The day arithmetic below depends on this: six days after a Monday is the Sunday of the same
    // week, and one more day starts the next week.
    ASSERT_EQ(world.deviceTime().dayOfWeek(), 1) << "the test world starts on a Monday";
    Engine::Text* limit = nullptr;
    auto* c = cell<ItemPackageIapDailyLimit>(PackageType::HeartBundle, [&](ItemPackageIapDailyLimit& p) {
        p.timedRewardId = TimedRewardId::HeartBundle;
        limit = text("Limit", p.gameObject());
        p.textLimit = Engine::Ref<Engine::Text>(limit);
    });
    EXPECT_EQ(c->textPrice->text(), "2,99 EUR");
    ASSERT_EQ(c->snapshot->availableCount, 2);
    EXPECT_NE(limit->text().find(ItemPackageIapDailyLimit::kStyleAvailable), std::string::npos);

    c->onClickButtonPurchase();
    world.step();
    EXPECT_EQ(c->snapshot->availableCount, 1) << "heard while shown";
    EXPECT_EQ(StaminaStore::stamina(), 50) << "granted by the purchase grant";

    // While off, the cell is not there to react to the purchase, so it has to catch up from the
    // stored purchases when switched on. The step in between lets the purchase finish first.
    c->gameObject()->setActive(false);
    StorePurchases::buyProduct(PackageType::HeartBundle); // from another screen
    world.step();
    c->gameObject()->setActive(true);
    world.step();
    EXPECT_EQ(c->snapshot->availableCount, 0) << "bought while the cell was off";
    EXPECT_NE(limit->text().find(ItemPackageIapDailyLimit::kStyleUsedUp), std::string::npos);
    // Two payments are already in the log, so the refusal is checked as no increase. The limit
    // must stop the click before a payment starts, not after it.
    const int before = payments();
    c->onClickButtonPurchase();
    EXPECT_EQ(toast(), ItemPackageIapDailyLimit::kLimitReachedText);
    EXPECT_EQ(payments(), before) << "no payment past the limit";

    world.setDeviceTime(world.deviceTime().date().addDays(6)); // Sunday
    c->updateUi();
    EXPECT_EQ(c->snapshot->availableCount, 0);
    // This third purchase bypasses the cell and its limit, and the cell only learns of it on
    // Monday. Counting it on the day it is noticed would leave 1; counting it on the day it was
    // made leaves the full 2.
    c->gameObject()->setActive(false);
    StorePurchases::buyProduct(PackageType::HeartBundle); // late on Sunday, past the limit, elsewhere
    world.step();
    world.setDeviceTime(world.deviceTime().date().addDays(1).addSeconds(1)); // Monday
    c->gameObject()->setActive(true);
    world.step();
    EXPECT_EQ(c->snapshot->availableCount, 2) << "a purchase of last week does not use this week's steps";
}

// Two purchases heard together, one of last week and one of this: each counts by its own day.
TEST_F(LobbyShopCells, AStoreCellWithAWeeklyLimitCountsEachPurchaseByItsOwnDay) {
    auto* c = cell<ItemPackageIapDailyLimit>(PackageType::HeartBundle,
                                             [&](ItemPackageIapDailyLimit& p) { p.timedRewardId = TimedRewardId::HeartBundle; });
    ASSERT_EQ(c->snapshot->availableCount, 2);
    c->gameObject()->setActive(false);
    world.setDeviceTime(world.deviceTime().date().addDays(6)); // Sunday
    StorePurchases::buyProduct(PackageType::HeartBundle);
    world.step();
    world.setDeviceTime(world.deviceTime().date().addDays(1).addSeconds(1)); // Monday
    // Both purchases are still unseen when the cell comes back on. Giving them one shared day
    // would leave either 0 or 2; only separate days give 2 - 1 = 1.
    StorePurchases::buyProduct(PackageType::HeartBundle);
    world.step();
    c->gameObject()->setActive(true);
    world.step();
    EXPECT_EQ(c->snapshot->availableCount, 1) << "only Monday's purchase uses a step of this week";
    EXPECT_EQ(StorePurchases::getPurchaseDays(PackageType::HeartBundle).size(), 2u);

    // Only the second entry is malformed, yet the expected result is an empty list: one bad entry
    // discards the whole list instead of being skipped.
    Engine::PreferenceStore::setString(std::string(StorePurchases::kDaysPrefix) + "HeartBundle", "20261228,x");
    EXPECT_TRUE(StorePurchases::getPurchaseDays(PackageType::HeartBundle).empty()) << "a damaged list reads as none";
}

TEST_F(LobbyShopCells, TheDiamondPackBannerAndTheAdFreeOfferFollowThePurchases) {
    Engine::GameObject* banner = nullptr;
    auto* pack = cell<ItemPackageIapDiamondShop>(PackageType::Diamond1, [&](ItemPackageIapDiamondShop& p) {
        ItemNode* n = node(p.gameObject());
        banner = n->gameObject();
        p.nodeBannerDouble = Engine::Ref<ItemNode>(n);
    });
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_EQ(pack->textPrice->text(), "0,99 EUR");
    // The banner announces the doubled first purchase, so it must vanish once that purchase has
    // gone through. The world step lets the purchase be processed before the diamonds and the
    // banner are read.
    pack->onClickButtonPurchase();
    world.step();
    EXPECT_EQ(ResourceDiamond::value(), 200) << "the first pack doubled by the grant";
    EXPECT_FALSE(banner->activeSelf());

    Engine::GameObject* buy = nullptr;
    auto* adFree = cell<ItemPackageIapAdFree>(PackageType::AdFree, [&](ItemPackageIapAdFree& p) {
        ItemNode* n = node(p.gameObject());
        buy = n->gameObject();
        p.nodeButtonBuy_Activated = Engine::Ref<ItemNode>(n);
    });
    EXPECT_TRUE(buy->activeSelf());
    adFree->onClickButtonPurchase();
    world.step();
    EXPECT_FALSE(buy->activeSelf()) << "ad-free now: the offer shows as active";
}

TEST_F(LobbyShopCells, AStoreCellWithoutStoreIdStartsNoPayment) {
    // Puts a store cell on a product that is priced in diamonds. The click must end before the
    // publisher is called and must leave no pending product behind.
    auto* c = cell<ItemPackageIap>(PackageType::Gold1);
    c->onClickButtonPurchase();
    EXPECT_EQ(payments(), 0);
    EXPECT_FALSE(YrkIap::pendingProductId);
}

// Three items, icons made, amount texts for the first two only: each amount shows once, on its
// text where there is one, else on its icon.
TEST_F(LobbyShopCells, EachAmountShowsOnceOnItsTextOrElseOnItsIcon) {
    // Needed here because this cell is the one that creates item icons; it comes before the cell
    // is made.
    registerWidgetTemplates();
    std::vector<Engine::Text*> texts;
    auto* c = cell<ItemPackageNonIap>(PackageType::SuperDeal, [&](ItemPackageNonIap& p) {
        p.useItemResource = true;
        p.amountPrefix = "x";
        // Three containers but two texts, so the third reward has an icon and no text at its
        // index. That gap is the case under test.
        for (int i = 0; i < 3; ++i)
            p.listIconContainer.emplace_back(world.create("Icon" + std::to_string(i), p.transform())->transform());
        for (int i = 0; i < 2; ++i) {
            texts.push_back(text("Amount" + std::to_string(i), p.gameObject()));
            p.listTextAmount.emplace_back(texts.back());
        }
    });
    ASSERT_EQ(c->listItemResource.size(), 3u);
    EXPECT_EQ(texts[0]->text(), "x1000");
    EXPECT_EQ(texts[1]->text(), "x50");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ItemResource* icon = c->listItemResource[size_t(i)].get();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->transform()->parent(), c->listIconContainer[size_t(i)].get());
        ASSERT_TRUE(icon->textAmount);
        // Indexes 0 and 1 have a text, so their icon's own amount is switched off to avoid showing
        // the number twice. Index 2 has none, and the icon must show it.
        EXPECT_EQ(icon->textAmount->gameObject()->activeSelf(), i == 2) << "shown on the icon only without a text";
    }
}

} // namespace
