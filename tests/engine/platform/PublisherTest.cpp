/*
 * Drives the simulated store and adverts of Publisher through a TestWorld and checks what comes
 * back. Publisher is a static interface, so a test scripts or prompts an outcome, starts a
 * payment, restore or advert, and advances the world; answers and listener reports arrive from
 * those frames, not from the starting call. The fixtures collect them as plain lines that a test
 * compares in order. State is tied to the engine: a fresh world begins with an empty store, which
 * is why the payment fixture sets the catalogue and listener before its tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/DesignSize.h"
#include "engine/input/Input.h"
#include "engine/platform/Publisher.h"
#include "engine/render/DrawList.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo::Engine;
using Keldo::Engine::Testing::TestWorld;

namespace {

// One product of each kind, since the kind decides which listener report a purchase causes; the
// third field is the price in cents, 99 beside "$0.99".
const std::vector<StoreProduct> kCatalogue = {
    {"gems", ProductKind::Consumable, 99, "$0.99"},
    {"noads", ProductKind::OneTime, 499, "$4.99"},
    {"vip", ProductKind::Subscription, 999, "$9.99"},
};

// Writes every report it hears as one line.
struct Recorder : PurchaseListener {
    std::vector<std::string> heard;
    void getPurchaseItems(const std::vector<UnconsumedPurchase>& list) override {
        for (const auto& p : list) heard.push_back("unconsumed " + p.productId);
    }
    void getOneTimeItems(const std::vector<OwnedOneTimeItem>& list) override {
        for (const auto& i : list) heard.push_back("owned " + i.productId);
    }
    void getSubscriptionItems(const std::vector<SubscriptionItem>& list) override {
        for (const auto& i : list) heard.push_back(std::string("subscription ") + i.productId + (i.subscribed ? " on" : " off"));
    }
};

class PlatformPublisher : public ::testing::Test {
protected:
    void SetUp() override {
        Publisher::setCatalogue(kCatalogue);
        Publisher::setPurchaseListener(&recorder);
    }
    // The recorder is a member declared after the world and so is destroyed before it; dropping
    // the listener here keeps Publisher from holding a pointer to a dead object.
    void TearDown() override { Publisher::setPurchaseListener(nullptr); }

    // Pays and returns what the payment's own call-backs said.
    std::string pay(const std::string& productId) {
        // The call-backs hold this local by reference, so the answer has to come within the single
        // step below. That holds for scripted, prompted and default outcomes, but not while the
        // payment dialog waits for a click: a later answer would write to a variable that is gone.
        std::string outcome = "none";
        Publisher::startPayment(
            productId, "", [&](int64_t) { outcome = "paid"; },
            [&](const PublisherFailure& f) { outcome = (f.cancelled ? "cancelled: " : "failed: ") + f.message; });
        world.step();
        return outcome;
    }

    TestWorld world;
    Recorder recorder;
};

TEST_F(PlatformPublisher, PaymentOutcomesArriveOnTheNextFrameOnly) {
    struct Case {
        PaymentOutcome outcome;
        std::string result;
        std::vector<std::string> reports;
    };
    const Case cases[] = {
        {PaymentOutcome::Succeed, "paid", {"unconsumed gems"}},
        {PaymentOutcome::Fail, "failed: payment declined", {}},
        {PaymentOutcome::Cancel, "cancelled: cancelled by the player", {}},
    };
    for (const Case& c : cases) {
        // Starts the case from a clean store, then sets the catalogue and listener again;
        // otherwise the gems bought in the first case would still be unconsumed in the next two.
        Publisher::reset();
        Publisher::setCatalogue(kCatalogue);
        Publisher::setPurchaseListener(&recorder);
        recorder.heard.clear();
        Publisher::scriptNextPayment(c.outcome);
        std::string outcome = "none";
        Publisher::startPayment(
            "gems", "", [&](int64_t) { outcome = "paid"; },
            [&](const PublisherFailure& f) { outcome = (f.cancelled ? "cancelled: " : "failed: ") + f.message; });
        EXPECT_EQ(outcome, "none") << "answered inside the call";
        EXPECT_TRUE(recorder.heard.empty());
        world.step();
        EXPECT_EQ(outcome, c.result);
        EXPECT_EQ(recorder.heard, c.reports);
    }
}

// Buys one product of each kind with nothing scripted. The reports follow the kind: a consumable
// shows up as unconsumed, a one-time item as owned, a subscription with its state.
TEST_F(PlatformPublisher, UnscriptedPaymentsSucceedAndEachKindIsReportedItsOwnWay) {
    EXPECT_EQ(pay("gems"), "paid");
    EXPECT_EQ(pay("noads"), "paid");
    EXPECT_EQ(pay("vip"), "paid");
    // The outer parentheses stop the commas in the braces from being read as further macro
    // arguments.
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"unconsumed gems", "owned noads", "subscription vip on"}));

    EXPECT_EQ(pay("noads"), "failed: already owned");
    EXPECT_EQ(pay("unknown"), "failed: unknown product");

    ASSERT_EQ(Publisher::unconsumedPurchases().size(), 1u);
    Publisher::consumePurchase(Publisher::unconsumedPurchases()[0].orderId);
    EXPECT_TRUE(Publisher::unconsumedPurchases().empty());
}

TEST_F(PlatformPublisher, ThePromptDecidesUnscriptedPaymentsOnly) {
    std::vector<std::string> asked;
    PaymentOutcome answer = PaymentOutcome::Cancel;
    Publisher::setPaymentPrompt([&](const StoreProduct& p) {
        asked.push_back(p.productId + " " + p.formattedPrice);
        return answer;
    });
    EXPECT_EQ(pay("gems"), "cancelled: cancelled by the player");
    answer = PaymentOutcome::Fail;
    EXPECT_EQ(pay("gems"), "failed: payment declined");
    // A scripted outcome takes precedence over the prompt, which would still answer Fail: noads is
    // paid and adds no third line to asked.
    Publisher::scriptNextPayment(PaymentOutcome::Succeed);
    EXPECT_EQ(pay("noads"), "paid");
    EXPECT_EQ(asked, (std::vector<std::string>{"gems $0.99", "gems $0.99"})) << "a scripted outcome is not asked";
    Publisher::setPaymentPrompt({});
    EXPECT_EQ(pay("gems"), "paid");
}

// The window's confirmation dialog, answered by a click on its buttons (design coordinates of
// their centres); it holds the pointer while it is open.
TEST_F(PlatformPublisher, TheWindowsDialogIsAnsweredByAClickAndHoldsThePointer) {
    struct Case {
        Vec2 click;
        bool back;
        const char* outcome;
    };
    // The panel is 900 by 560, centred on the 1080 by 1920 design screen, so its corner is at (90,
    // 680). Buttons start 40 in from it, 280 apart; adding half a button, 130 and 65, gives
    // centres at x 260, 540 and 820, y 785. A change of the dialog's layout has to be followed
    // here.
    const float centreY = (kDesignHeight - 560) * 0.5f + 40 + 65;
    const float left = (kDesignWidth - 900) * 0.5f;
    const Case cases[] = {
        {{left + 40 + 130, centreY}, false, "paid"},
        {{left + 320 + 130, centreY}, false, "failed: payment declined"},
        {{left + 600 + 130, centreY}, false, "cancelled: cancelled by the player"},
        {{}, true, "cancelled: cancelled by the player"},
    };
    Publisher::setPaymentDialog(true);
    for (const Case& c : cases) {
        std::string outcome = "none";
        Publisher::startPayment(
            "gems", "", [&](int64_t) { outcome = "paid"; },
            [&](const PublisherFailure& f) { outcome = (f.cancelled ? "cancelled: " : "failed: ") + f.message; });
        world.steps(3);
        ASSERT_TRUE(Publisher::isPaymentDialogOpen());
        EXPECT_EQ(outcome, "none") << "waits for the player";
        world.tap({10, 10}); // outside the buttons
        EXPECT_FALSE(Input::pointerReleasedThisFrame()) << "the game below does not see the click";
        world.step();
        EXPECT_TRUE(Publisher::isPaymentDialogOpen());
        // Back is the fourth way out and counts as a cancel; its case leaves the click at its
        // default, which is not used.
        if (c.back) world.pressBack();
        else world.tap(c.click);
        world.step();
        EXPECT_FALSE(Publisher::isPaymentDialogOpen());
        EXPECT_EQ(outcome, c.outcome);
    }
    Publisher::setPaymentDialog(false);
}

// The dialog names what the player buys as the store calls it, never by its product id.
TEST_F(PlatformPublisher, TheWindowsDialogNamesTheProductByItsTitle) {
    // The second product leaves out the title, the last field, and the dialog then falls back to
    // "Buy this item" instead of showing the id.
    struct Case {
        StoreProduct product;
        const char* line;
    };
    const Case cases[] = {
        {{"com.keldo.starter", ProductKind::Consumable, 499, "$4.99", "Starter Pack"}, "Buy Starter Pack"},
        {{"com.keldo.untitled", ProductKind::Consumable, 99, "$0.99"}, "Buy this item"},
    };
    Publisher::setPaymentDialog(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product.productId);
        Publisher::setCatalogue({c.product});
        Publisher::startPayment(c.product.productId, "", {}, {});
        world.steps(2);
        ASSERT_TRUE(Publisher::isPaymentDialogOpen());
        std::vector<std::string> texts;
        for (const DrawCommand& d : world.engine().drawList().commands())
            if (d.kind == DrawCommand::Kind::Text) texts.push_back(d.text);
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.line), texts.end());
        for (const std::string& t : texts) EXPECT_EQ(t.find(c.product.productId), std::string::npos) << t;
        world.pressBack();
        world.step();
        EXPECT_FALSE(Publisher::isPaymentDialogOpen());
    }
    Publisher::setPaymentDialog(false);
}

TEST_F(PlatformPublisher, CallBacksQueuedByACallBackWaitForTheFrameAfter) {
    std::vector<std::string> order;
    // The first payment's call-back starts a second one while the queue is being worked through.
    // Frame one yields "first paid" alone, frame two adds "second paid", so a call-back that keeps
    // asking cannot hold up a frame.
    Publisher::startPayment(
        "gems", "",
        [&](int64_t) {
            order.push_back("first paid");
            Publisher::startPayment(
                "gems", "", [&](int64_t) { order.push_back("second paid"); }, {});
        },
        {});
    world.step();
    EXPECT_EQ(order, std::vector<std::string>{"first paid"});
    world.step();
    EXPECT_EQ(order, (std::vector<std::string>{"first paid", "second paid"}));
}

TEST_F(PlatformPublisher, RestoreReportsWhatIsOwnedAndAnswersTheStoresResult) {
    pay("noads");
    pay("gems");
    recorder.heard.clear();

    std::optional<bool> answer;
    Publisher::restorePurchases([&](bool ok) { answer = ok; });
    // Tests whether the optional holds a value, not which one: no answer yet. The comparisons
    // further down fail on an empty optional as well as on the wrong bool.
    EXPECT_FALSE(answer);
    world.step();
    EXPECT_EQ(answer, true);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"owned noads", "unconsumed gems"}));

    recorder.heard.clear();
    // answer still holds true from the first restore, so reading false proves that the second one
    // answered.
    Publisher::scriptNextRestore(false);
    Publisher::restorePurchases([&](bool ok) { answer = ok; });
    world.step();
    EXPECT_EQ(answer, false);
    EXPECT_TRUE(recorder.heard.empty());
}

TEST_F(PlatformPublisher, ShopItemsQueryFailsWithoutACatalogue) {
    std::string result;
    auto query = [&] {
        Publisher::queryShopItems([&](const std::vector<StoreProduct>& items) { result = std::to_string(items.size()); },
                                  [&](const PublisherFailure& f) { result = f.message; });
        world.step();
    };
    query();
    EXPECT_EQ(result, "3");
    Publisher::setCatalogue({});
    query();
    EXPECT_EQ(result, "no products");
}

class PlatformPublisherAds : public ::testing::Test {
protected:
    void SetUp() override {
        for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
            Publisher::setAdListener(kind, [this, kind](AdReport r, const std::string&) {
                reports.push_back(std::string(adKindName(kind)) + " " + name(r));
            });
        }
    }
    static const char* name(AdReport r) {
        switch (r) {
        case AdReport::LoadSucceeded: return "loaded";
        case AdReport::LoadFailed: return "loadFailed";
        case AdReport::ShowSucceeded: return "shown";
        case AdReport::ShowFailed: return "showFailed";
        case AdReport::Closed: return "closed";
        case AdReport::Rewarded: return "rewarded";
        case AdReport::TimedOut: return "timedOut";
        }
        return "?";
    }
    void load(AdKind kind) {
        Publisher::loadAd(kind);
        world.advance(Publisher::kAdLoadSeconds + 0.05);
    }
    bool placeholderDrawn() {
        const auto& commands = world.engine().drawList().commands();
        return std::any_of(commands.begin(), commands.end(),
                           [](const DrawCommand& c) { return c.text.find("advert") != std::string::npos; });
    }

    TestWorld world;
    std::vector<std::string> reports;
};

TEST_F(PlatformPublisherAds, AnAdvertLoadsAfterItsDelayAndIsUsedUpByShowing) {
    Publisher::loadAd(AdKind::Rewarded);
    // Stops 0.1 s short of the delay, then 0.15 s more ends 0.05 s past it; the two checks bracket
    // the moment the advert becomes ready.
    world.advance(Publisher::kAdLoadSeconds - 0.1);
    EXPECT_FALSE(Publisher::isAdReady(AdKind::Rewarded));
    world.advance(0.15);
    EXPECT_TRUE(Publisher::isAdReady(AdKind::Rewarded));
    EXPECT_EQ(reports, std::vector<std::string>{"Rewarded loaded"});

    Publisher::showAd(AdKind::Rewarded);
    // Readiness ends with the call to showAd, before a frame has run, so one loaded advert cannot
    // be shown twice.
    EXPECT_FALSE(Publisher::isAdReady(AdKind::Rewarded));
    world.step();
    EXPECT_TRUE(placeholderDrawn());
    world.advance(Publisher::kAdShowSeconds - 0.1);
    EXPECT_EQ(reports, (std::vector<std::string>{"Rewarded loaded", "Rewarded shown"}));
    world.advance(0.15);
    // The reward is reported before the close, so a listener that resumes play on Closed already
    // knows of it.
    EXPECT_EQ(reports, (std::vector<std::string>{"Rewarded loaded", "Rewarded shown", "Rewarded rewarded",
                                                 "Rewarded closed"}));
    world.step();
    EXPECT_FALSE(placeholderDrawn());
    EXPECT_FALSE(Publisher::isAdShowing());
}

TEST_F(PlatformPublisherAds, ScriptedOutcomes) {
    struct Case {
        AdKind kind;
        AdShowOutcome outcome;
        std::vector<std::string> reports;
    };
    const Case cases[] = {
        {AdKind::Rewarded, AdShowOutcome::ClosedEarly, {"Rewarded shown", "Rewarded closed"}},
        {AdKind::Rewarded, AdShowOutcome::ShowFailed, {"Rewarded showFailed"}},
        {AdKind::Interstitial, AdShowOutcome::Watched, {"Interstitial shown", "Interstitial closed"}},
    };
    for (const Case& c : cases) {
        load(c.kind);
        // Drops the "loaded" line, leaving the reports of the show. A rewarded advert closed early
        // gives no "rewarded", and neither does an interstitial watched to its end.
        reports.clear();
        Publisher::scriptNextAdShow(c.kind, c.outcome);
        Publisher::showAd(c.kind);
        world.advance(Publisher::kAdShowSeconds + 0.1);
        EXPECT_EQ(reports, c.reports);
    }

    reports.clear();
    // The last case used up the interstitial, so showing one now fails for lack of a loaded
    // advert; the scripted failure applies to the load that follows.
    Publisher::scriptNextAdLoad(AdKind::Interstitial, false);
    Publisher::showAd(AdKind::Interstitial);
    load(AdKind::Interstitial);
    EXPECT_EQ(reports, (std::vector<std::string>{"Interstitial showFailed", "Interstitial loadFailed"}));
    EXPECT_FALSE(Publisher::isAdReady(AdKind::Interstitial));
}

TEST(PlatformPublisherState, ANewEngineStartsFromAnEmptyStore) {
    {
        // The first world has to be gone before the second is made: the inner block ends its
        // engine, and with it the purchase and the consent.
        TestWorld world;
        Publisher::setCatalogue(kCatalogue);
        Publisher::startPayment("gems", "", {}, {});
        world.step();
        Publisher::setConsent(true);
        ASSERT_EQ(Publisher::unconsumedPurchases().size(), 1u);
        EXPECT_TRUE(world.logged("Publisher: consent granted"));
    }
    TestWorld world;
    EXPECT_TRUE(Publisher::catalogue().empty());
    EXPECT_TRUE(Publisher::unconsumedPurchases().empty());
    EXPECT_FALSE(Publisher::consent());
    Publisher::trackAttribution("first_open");
    EXPECT_TRUE(world.logged("Publisher: attribution first_open dropped: not started"));
}

class PlatformPublisherCatalogueFile : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove(path_); }
    std::string write(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the path is returned; opening the file again truncates what the case before left
        // in it.
        std::ofstream(path_) << text;
        return path_;
    }
    TestWorld world;
    std::string path_ = (std::filesystem::temp_directory_path() / ("keldo-catalogue-" + std::to_string(::getpid()) + ".json")).string();
};

TEST_F(PlatformPublisherCatalogueFile, ReadsProductsAndNamesTheFaultOfABadFile) {
    Publisher::loadCatalogue(write(R"([{"productId": "gems", "kind": "Consumable", "priceCents": 99, "formattedPrice": "$0.99"},
                                       {"productId": "vip", "kind": "Subscription", "priceCents": 999, "formattedPrice": ""}])"));
    ASSERT_EQ(Publisher::catalogue().size(), 2u);
    EXPECT_EQ(Publisher::catalogue()[1].kind, ProductKind::Subscription);
    EXPECT_EQ(Publisher::catalogue()[0].priceCents, 99);

    // Faults are matched as parts of the message: records count from 0 and carry the product id in
    // brackets, so the second of two products "a" gives "record 1 (a)".
    struct Case {
        std::string text;
        std::string fault;
    };
    const Case cases[] = {
        {"{}", "expected a list of products"},
        {"[1", "not valid JSON"},
        {R"([{"productId": "a", "kind": "Rented", "priceCents": 1, "formattedPrice": ""}])", "record 0 (a), field kind"},
        {R"([{"productId": "a", "kind": "OneTime", "priceCents": -5, "formattedPrice": ""}])", "record 0 (a), field priceCents"},
        {R"([{"productId": "a", "kind": "OneTime", "priceCents": 5}])", "record 0 (a), field formattedPrice: missing"},
        {R"([{"productId": "a", "kind": "OneTime", "priceCents": 5, "formattedPrice": "", "extra": 1}])", "field extra: unknown"},
        {R"([{"productId": "a", "kind": "OneTime", "priceCents": 5, "formattedPrice": ""},
             {"productId": "a", "kind": "OneTime", "priceCents": 5, "formattedPrice": ""}])", "record 1 (a), field productId: used twice"},
    };
    for (const Case& c : cases) {
        try {
            Publisher::loadCatalogue(write(c.text));
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(path_), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
        // A load replaces the catalogue as a whole or not at all: gems and vip from the first load
        // are still there after a bad file.
        EXPECT_EQ(Publisher::catalogue().size(), 2u) << "a bad file replaced the catalogue";
    }
}

TEST(PlatformPublisherGameData, TheGamesCatalogueLoads) {
    TestWorld world;
    // KELDO_SOURCE_DIR has to be a string literal, joined to the path at compile time. A fault in
    // the game's data file throws here and fails the test with its message.
    Publisher::loadCatalogue(KELDO_SOURCE_DIR "/data/storeCatalogue.json");
    EXPECT_FALSE(Publisher::catalogue().empty());
}

} // namespace
