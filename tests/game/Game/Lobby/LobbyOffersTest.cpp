/*
 * Drives the lobby's paid and free offers through real taps and checks what the player sees, holds
 * and pays. Each test starts in the lobby, sets the balances it depends on, opens a popup from a
 * lobby button, then compares labels, button states and resource values before and after. Lobby
 * buttons are looked up on the scene's own canvas and popup parts on the global one, so the two
 * kinds of tap helper are not interchangeable. Purchases are reported on a later frame, so time
 * has to be advanced between buying and checking.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Helper/ResourceDiamond.h"
#include "Helper/ResourceFreeAdTicket.h"
#include "Helper/StorePurchases.h"
#include "Helper/TimedRewardSchedule.h"
#include "Meta/YrkIap.h"
#include "Popup/Entrances/LobbyEntrances.h"
#include "Popup/PopupBuyIapPackage.h"
#include "Popup/PopupClaimReward.h"
#include "Popup/PopupDailyDeal.h"
#include "Popup/PopupFreeAdTicket.h"
#include "Popup/PopupSetting.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/platform/Publisher.h"
#include "engine/input/PointerRouter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "tests/game/Game/Lobby/LobbyTestSupport.h"

using namespace Keldo;
using namespace Keldo::Engine;
using Keldo::Testing::LobbyWorld;

namespace {

class LobbyOffers : public LobbyWorld {
protected:
    CanvasGlobal& canvas() { return *CanvasGlobal::instance(); }
    // Reads the part's own Text first and falls back to the first one among its children, which is
    // how a button id such as pack0Button yields its label. A missing id gives an empty string,
    // but inPopups has already recorded a failure by then.
    std::string textOf(const std::string& id) {
        GameObject* part = inPopups(id);
        Text* t = part ? part->getComponent<Text>() : nullptr;
        if (!t && part) t = part->getComponentInChildren<Text>();
        return t ? t->text() : "";
    }
    // False can mean switched off or not found. A missing id still fails the test, because
    // inPopups reports it, so expecting false here does not hide a renamed button.
    bool buttonOn(const std::string& id) {
        GameObject* part = inPopups(id);
        return part && part->getComponent<Button>()->isInteractable();
    }
    std::string toast() {
        return canvas().lastToast() ? canvas().lastToast()->message : "";
    }
    // Moves the device clock and the game's frames forward together by the same dt. live(30 * 60)
    // with the default dt therefore runs 1800 one-second frames.
    void live(double seconds, float dt = 1.f) {
        for (double t = 0; t < seconds; t += dt) {
            world.advanceDeviceTime(dt);
            world.step(dt);
        }
    }
    // The wait lets the popup finish closing before a following tap aims at something it covered.
    void closeTop() {
        world.pressBack();
        world.advance(0.6);
    }
    void closeClaim() {
        tapInPopups("buttonClaim");
        world.advance(0.6);
        EXPECT_FALSE(canvas().isAlreadyShown<PopupClaimReward>());
    }
    // The ASSERT leaves only this helper, not the calling test, which carries on with its own
    // checks after the failure is recorded.
    void openTickets() {
        tap("counterFreeAdTicket");
        world.advance(0.6);
        ASSERT_TRUE(canvas().isAlreadyShown<PopupFreeAdTicket>()) << shownPopups();
    }
    // Diagnostic text for a failed openTickets: what a tap on the ticket counter would hit, and
    // which popups are active. It is streamed into the assertion, so it is built only on failure.
    std::string shownPopups() {
        std::string names = "under the tap: ";
        if (GameObject* hit = PointerRouter::raycast(Keldo::Testing::centreOf(widget("counterFreeAdTicket"))).object) names += hit->name();
        names += "; shown: ";
        // Looks at most four levels below the canvas and does not search inside a popup it has
        // found. The else belongs to the inner if, so only active objects that are not popups are
        // descended into.
        std::function<void(GameObject*, int)> walk = [&](GameObject* g, int depth) {
            for (const auto& child : g->children())
                if (child->activeInHierarchy() && child->getComponent<Popup>()) names += child->name() + " ";
                else if (depth < 3 && child->activeInHierarchy()) walk(child.get(), depth + 1);
        };
        walk(canvas().gameObject(), 0);
        return names;
    }
    // Starts the purchase without going through a popup, then waits half a second for the store's
    // report to be handled.
    void buy(PackageType type) {
        StorePurchases::buyProduct(type);
        world.advance(0.5);
    }
};

} // namespace

TEST_F(LobbyOffers, TheStarterPackAndDailyDealButtonsOpenTheirOffers) {
    tap("buttonStarterPack");
    world.advance(0.6);
    EXPECT_TRUE(canvas().isAlreadyShown<PopupBuyIapPackage>(std::string("PopupBuyStarterPack")));
    closeTop();
    tap("buttonDailyDeal");
    world.advance(0.6);
    EXPECT_TRUE(canvas().isAlreadyShown<PopupDailyDeal>());
}

// A one-time package's button: shown until the package is first bought, gone 0.1 s after the
// purchase, and not shown again on a later start.
TEST_F(LobbyOffers, AOneTimePackagesButtonIsShownOnlyUntilItsPackageIsBought) {
    auto place = [this](const std::string& id) {
        GameObject* column = widget("featureButtons");
        GameObject* button = GameObject::attach(buildUi(Ui::button({.id = id, .rect = UiRect::center({120, 120}, {0, 200}), .label = "Once"})),
                                                column->transform());
        // Kept inactive while the component is added and filled in, so that it is enabled only
        // once its package type and root are known. Enabling is the moment an already bought
        // package hides its button.
        button->setActive(false);
        auto* once = button->addComponent<MetaPopupEntranceIapOnce>();
        once->popupId = "PopupBuyStarterPack";
        once->packageType = PackageType::StarterPack;
        once->root = Ref<GameObject>(button);
        button->getComponent<Button>()->onClick.addListener([once] { once->onClick(); });
        button->setActive(true);
        world.steps(2);
        // Returned as a Ref because the purchase destroys the button: the Ref then reads as null,
        // where a raw pointer would dangle.
        return Ref<GameObject>(button);
    };
    Ref<GameObject> first = place("buttonOnce");
    ASSERT_TRUE(first->activeSelf()) << "never bought";
    tap("buttonOnce");
    world.advance(0.6);
    EXPECT_TRUE(canvas().isAlreadyShown<Popup>(std::string("PopupBuyStarterPack"))) << "opened by its template id";
    closeTop();

    buy(PackageType::Diamond1);
    EXPECT_TRUE(first.get()) << "another package's purchase leaves it";
    // Not the buy() helper: its 0.5 s wait would run past the removal delay, and the check that
    // the button is still there would come too late.
    StorePurchases::buyProduct(PackageType::StarterPack);
    world.steps(2);
    ASSERT_EQ(StorePurchases::getPurchasedCount(PackageType::StarterPack), 1);
    EXPECT_TRUE(first.get()) << "not at once";
    world.advance(MetaPopupEntranceIapOnce::kRemoveDelay + 0.05);
    EXPECT_FALSE(first.get()) << "gone after its purchase";

    // The second button is hidden, not destroyed, so its Ref stays valid and activeSelf can be
    // read.
    Ref<GameObject> again = place("buttonOnceAgain");
    EXPECT_FALSE(again->activeSelf()) << "bought before: hidden when enabled";
}

TEST_F(LobbyOffers, FreeAdTicketPacksSellForDiamondsAndAreRefusedWhenShortByOne) {
    ResourceFreeAdTicket::setValue(0);
    // One diamond below the first pack's price of 300, the closest balance that must be refused.
    ResourceDiamond::setValue(299);
    openTickets();
    EXPECT_EQ(textOf("textAmount"), "0");
    EXPECT_EQ(textOf("pack0Amount"), "x5");
    EXPECT_EQ(textOf("pack0Button"), "300");
    EXPECT_EQ(textOf("pack2Amount"), "x20");
    EXPECT_FALSE(inPopups("pack1Condition")->activeSelf());
    tapInPopups("pack0Button");
    EXPECT_EQ(toast(), PopupFreeAdTicket::kShortText);
    EXPECT_EQ(ResourceDiamond::value(), 299);
    EXPECT_EQ(ResourceFreeAdTicket::value(), 0);

    // The second pack takes 500 of these 800 diamonds, leaving 300, and adds 10 tickets.
    ResourceDiamond::setValue(800);
    GameObject* buy = inPopups("pack1Button");
    // Tapped through world directly, since tapInPopups would run two more frames between the taps.
    world.tap(Keldo::Testing::centreOf(buy));
    world.tap(Keldo::Testing::centreOf(buy)); // lands on the claim popup that came up
    world.advance(0.6);
    EXPECT_EQ(ResourceDiamond::value(), 300) << "paid once";
    EXPECT_EQ(ResourceFreeAdTicket::value(), 10);
    EXPECT_TRUE(canvas().isAlreadyShown<PopupClaimReward>());
    closeClaim();
    EXPECT_EQ(textOf("textAmount"), "10");
}

TEST_F(LobbyOffers, TheThreeFreeTicketClaimsOpenOnTheirConditionsAndPayOnceADay) {
    ResourceFreeAdTicket::setValue(0);
    openTickets();
    for (const char* claim : {"itemAdButton", "item30MinsButton", "itemBuyGemButton"}) EXPECT_FALSE(buttonOn(claim)) << claim;
    EXPECT_EQ(textOf("itemAdCondition"), "Adverts watched today: 0/3");
    EXPECT_EQ(textOf("item30MinsCondition"), "Minutes played today: 0/30");
    EXPECT_EQ(textOf("itemBuyGemCondition"), "Diamond packs bought today: 0/1");
    EXPECT_EQ(textOf("itemAdAmount"), "x2");
    EXPECT_EQ(textOf("itemBuyGemAmount"), "x3");
    tapInPopups("itemAdButton");
    EXPECT_EQ(ResourceFreeAdTicket::value(), 0) << "an off button pays nothing";
    closeTop();

    // Each round waits out the advert's full length and a further 2.5 s, so the next tap on the
    // button finds the lobby ready again.
    for (int i = 0; i < PopupFreeAdTicket::kAdvertsForClaim; ++i) {
        tap("buttonFreeGems");
        world.advance(Publisher::kAdShowSeconds + 2.5);
    }
    live(30 * 60);
    buy(PackageType::Diamond1);
    closeTop(); // the purchase's rewards
    openTickets();
    EXPECT_EQ(textOf("itemAdCondition"), "Adverts watched today: 3/3");
    EXPECT_EQ(textOf("item30MinsCondition"), "Minutes played today: 30/30");
    EXPECT_EQ(textOf("itemBuyGemCondition"), "Diamond packs bought today: 1/1");
    world.advance(2.0); // the purchase's toast goes
    Keldo::Testing::expectScreenshot(world, "lobby_free_ad_ticket");
    // Running total that starts from the zero balance set above: 2 after the advert claim, 4 after
    // the minutes claim and 7 after the diamond claim.
    int tickets = 0;
    for (const auto& [claim, pays] : {std::pair{"itemAdButton", 2}, std::pair{"item30MinsButton", 2}, std::pair{"itemBuyGemButton", 3}}) {
        SCOPED_TRACE(claim);
        ASSERT_TRUE(buttonOn(claim));
        GameObject* button = inPopups(claim);
        world.tap(Keldo::Testing::centreOf(button));
        world.tap(Keldo::Testing::centreOf(button));
        world.advance(0.6);
        tickets += pays;
        EXPECT_EQ(ResourceFreeAdTicket::value(), tickets) << "paid once";
        closeClaim();
        EXPECT_FALSE(buttonOn(claim)) << "taken for today";
        EXPECT_EQ(textOf("textAmount"), std::to_string(tickets));
    }
    closeTop();
    // Opened afresh, so the claims must be remembered outside the popup that paid them.
    openTickets();
    for (const char* claim : {"itemAdButton", "item30MinsButton", "itemBuyGemButton"}) EXPECT_FALSE(buttonOn(claim)) << claim << ": once a day";
    closeTop();

    // A full 24 hours reaches the next calendar day whatever time the test started, and the two
    // frames let the game run on the new date.
    world.advanceDeviceTime(24 * 3600.0);
    world.steps(2);
    openTickets();
    EXPECT_EQ(textOf("itemAdCondition"), "Adverts watched today: 0/3") << "a new day starts from nothing";
    EXPECT_FALSE(buttonOn("itemAdButton"));
}

// The store holds a payment the game never heard of (it stopped before the report came): the
// settings' restore grants it once, however often it is tapped.
TEST_F(LobbyOffers, RestorePurchasesGrantsAnUnconsumedPaymentOnce) {
    const int64_t before = ResourceDiamond::value();
    StorePurchases::buyProduct(PackageType::Diamond1);
    // Unhooked after buying but before the next frame, so the report finds no listener and the
    // payment stays unconsumed. The two ASSERTs below confirm that state before the restore is
    // tried.
    Publisher::setPurchaseListener(nullptr);
    world.step();
    ASSERT_EQ(Publisher::unconsumedPurchases().size(), 1u);
    ASSERT_EQ(ResourceDiamond::value(), before);
    Publisher::setPurchaseListener(YrkIap::instance()); // the game hears the store again

    tap("buttonSetting");
    world.advance(0.6);
    for (int i = 0; i < 3; ++i) {
        tapInPopups("buttonRestorePurchases");
        world.advance(0.5);
    }
    EXPECT_EQ(toast(), PopupSetting::kRestoreDoneText);
    // Measured after three taps, so it alone cannot tell one grant from three; the purchase count
    // of 1 does that.
    const int64_t granted = ResourceDiamond::value() - before;
    EXPECT_GT(granted, 0);
    EXPECT_EQ(StorePurchases::getPurchasedCount(PackageType::Diamond1), 1) << "granted once";
    EXPECT_TRUE(Publisher::unconsumedPurchases().empty()) << "and consumed";
    // With nothing left unconsumed, a further restore must leave the balance where it was.
    tapInPopups("buttonRestorePurchases");
    world.advance(0.5);
    EXPECT_EQ(ResourceDiamond::value() - before, granted);
}
