/*
 * Drives the lobby with taps and a movable device clock, then checks the counters, offers, feature
 * buttons and settings both on screen and in the stores behind them. Most tests share the
 * LobbyFrame fixture, which adds lookups inside the popup canvas, text reading and a run in which
 * clock and frames move together. A test usually puts a store into a known state, taps or raises
 * an event, runs the world for a while and then reads the result, because listeners, animations
 * and adverts need frames to do their work. The restart test builds its own worlds over one
 * profile folder, so that stored data carries from one run to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Game/Lobby/UiUserProfile.h"
#include "Helper/BlackMarketStore.h"
#include "Helper/CalendarHelper.h"
#include "Helper/DepositGiftHelper.h"
#include "Helper/GameConstants.h"
#include "Helper/MembershipTracker.h"
#include "Helper/ResourceDiamond.h"
#include "Helper/ResourceFreeAdTicket.h"
#include "Helper/ResourceRaidTicket.h"
#include "Helper/StaminaStore.h"
#include "Helper/TimedRewardSchedule.h"
#include "Popup/Entrances/LobbyEntrances.h"
#include "Popup/PopupBuyEnergy.h"
#include "Popup/PopupBuyStamina.h"
#include "Popup/PopupSetting.h"
#include "Popup/PopupRating.h"
#include "Helper/RatingHelper.h"
#include "Helper/StorePurchases.h"
#include "ZorvFoundation/Utility/PackageDayRewards.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "Popup/PopupTravel.h"
#include "Helper/StageProgress.h"
#include "ZorvFoundation/Utility/Clipboard.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/platform/Publisher.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "tests/game/Game/Lobby/LobbyTestSupport.h"

using namespace Keldo;
using namespace Keldo::Engine;
using Keldo::Testing::LobbyWorld;

namespace {

class LobbyFrame : public LobbyWorld {
protected:
    // Searches below the popup canvas. A missing id records a failure and comes back as null, so a
    // caller that uses the result directly relies on the popup being open.
    GameObject* popupWidget(const std::string& id) {
        GameObject* part = Keldo::Testing::findWidget(CanvasGlobal::instance()->gameObject(), id);
        EXPECT_NE(part, nullptr) << id;
        return part;
    }
    // Skips the tap when the lookup failed. Two frames are enough for the press to be handled, but
    // slower work such as an advert needs a further advance by the caller.
    void tapInPopup(const std::string& id) {
        if (GameObject* part = popupWidget(id)) {
            world.tap(Keldo::Testing::centreOf(part));
            world.steps(2);
        }
    }
    // Tries the object itself before its children, so it serves plain labels as well as buttons
    // with a label inside. A null object and one without text both read as an empty string.
    static std::string textIn(GameObject* part) {
        Text* text = part ? part->getComponent<Text>() : nullptr;
        if (!text && part) text = part->getComponentInChildren<Text>();
        return text ? text->text() : "";
    }
    std::string shownText(const std::string& id) { return textIn(widget(id)); }
    // Gives the message of the last toast raised, or an empty string when there is none yet. An
    // older message stays readable until a newer toast replaces it, so compare with the exact text
    // where two toasts could be confused.
    std::string toast() const {
        CanvasGlobal* canvas = CanvasGlobal::instance();
        return canvas && canvas->lastToast() ? canvas->lastToast()->message : "";
    }
    // The game keeps running while the device clock moves on with it.
    void live(double seconds, float dt = 1.f) {
        // Clock and frames take the same dt, so rules based on stored times and updates based on
        // frames see the same span. A span that is no multiple of dt is rounded up to the next
        // whole step.
        for (double t = 0; t < seconds; t += dt) {
            world.advanceDeviceTime(dt);
            world.step(dt);
        }
    }
    // Dots are recounted on an event, so one is raised first and given two frames. A dot that does
    // not exist reads as not shown.
    bool dotShown(const std::string& button) {
        EventBus::TriggerEvent(CheckNotificationEvent{});
        world.steps(2);
        GameObject* dot = widget(button + "Dot");
        return dot && dot->activeSelf();
    }
};

} // namespace

TEST_F(LobbyFrame, StaminaSpentWhileTheGameRunsComesBackFiveEveryHalfHourAgainAndAgain) {
    EXPECT_EQ(shownText("counterStaminaValue"), "30/30");
    // The second round proves that the timer starts again after a refill to full; a schedule that
    // ran once would pass round 0 and fail round 1.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(StaminaStore::tryToConsume(StaminaStore::kStageCost, false));
        world.steps(2);
        EXPECT_EQ(shownText("counterStaminaValue"), "25/30") << "round " << round;
        // 1795 s stops 5 s short of the 1800 s step and the next 10 s carry past it, which pins
        // the credit to the half hour.
        live(1795);
        EXPECT_EQ(StaminaStore::stamina(), 25) << "round " << round << ": a step is half an hour";
        live(10);
        EXPECT_EQ(StaminaStore::stamina(), 30) << "round " << round << ": the watch refills every spend";
        EXPECT_EQ(shownText("counterStaminaValue"), "30/30");
    }
}

TEST_F(LobbyFrame, RaidTicketsComeBackOneEveryThreeHoursUpToTen) {
    ResourceRaidTicket::instance().instanceSetValue(10, true);
    ResourceRaidTicket::instance().instanceUpdate(-3, true); // spent from full: the clock starts now
    ResourceRaidTicket::refreshUi();
    world.steps(2);
    EXPECT_EQ(shownText("counterRaidTicketValue"), "7");
    // Frames of 5 s keep the three hours to 2161 steps. The extra 5 s takes the clock past the
    // boundary, so one ticket is due: 7 becomes 8.
    live(3 * 3600 + 5, 5.f);
    EXPECT_EQ(ResourceRaidTicket::value(), 8);
    // Twelve hours have now passed since the spend, so four tickets came due in all; 7 + 4 would
    // be 11, which the cap cuts to 10.
    live(9 * 3600, 5.f);
    EXPECT_EQ(ResourceRaidTicket::value(), 10) << "capped at 10";
    EXPECT_EQ(shownText("counterRaidTicketValue"), "10");
}

TEST_F(LobbyFrame, StepsDueWhileTheGameWasAwayAreCreditedOnItsReturnUpToTheCap) {
    StaminaStore::setStamina(10);
    TimedRewardSchedule::clearRemainingReward(TimedRewardId::Stamina);
    // Ten hours hold twenty half-hour steps. Even the six that may be credited would give 10 + 6 *
    // 5 = 40, so the cap of 30 decides the result. The clock jumps without a frame being run, as
    // it does for a game in the background.
    world.advanceDeviceTime(10 * 3600.0);
    world.engine().notifyPause(true);
    world.engine().notifyPause(false);
    world.steps(2);
    EXPECT_EQ(StaminaStore::stamina(), 30) << "6 steps at most, and none past the cap";
    // Steps that did not fit are dropped. If they were kept, the next spend would be refilled at
    // once.
    EXPECT_EQ(TimedRewardSchedule::getRewardSnapshot(TimedRewardId::Stamina, false).availableCount, 0) << "none banked";
}

TEST_F(LobbyFrame, TheStaminaCounterOpensTheOfferWhichSellsFifteenForSixtyDiamondsOnce) {
    StaminaStore::setStamina(10);
    ResourceDiamond::setValue(59);
    tap("counterStamina");
    // The popup needs this time to open before its widgets are looked up and tapped.
    world.advance(0.6);
    ASSERT_TRUE(CanvasGlobal::instance()->isAlreadyShown<PopupBuyStamina>());
    EXPECT_EQ(textIn(popupWidget("buttonDiamond")), "60 diamonds");
    EXPECT_NE(textIn(popupWidget("textCountdownTime")), "") << "the time to the next step";
    EXPECT_TRUE(popupWidget("countdown")->activeSelf());
    tapInPopup("buttonDiamond");
    EXPECT_EQ(ResourceDiamond::value(), 59) << "short by one: nothing spent";
    EXPECT_NE(toast(), "");
    EXPECT_EQ(StaminaStore::stamina(), 10);

    // 120 pays for two packs, so lack of diamonds cannot be what stops the second tap. A second
    // sale would leave 0 instead of 60, and one pack takes stamina from 10 to 25.
    ResourceDiamond::setValue(120);
    GameObject* buy = popupWidget("buttonDiamond");
    world.tap(Keldo::Testing::centreOf(buy));
    world.tap(Keldo::Testing::centreOf(buy));
    world.advance(1.0);
    EXPECT_EQ(ResourceDiamond::value(), 60) << "a double tap pays once";
    EXPECT_EQ(StaminaStore::stamina(), 25);
}

TEST_F(LobbyFrame, TheStaminaOfferGivesFiveForAnAdvertAndShowsFullWhenFull) {
    ResourceFreeAdTicket::setValue(0);
    StaminaStore::setStamina(30);
    tap("counterStamina");
    world.advance(0.6);
    EXPECT_TRUE(popupWidget("full")->activeSelf()) << "full: no countdown";
    EXPECT_FALSE(popupWidget("countdown")->activeSelf());
    StaminaStore::setStamina(20); // spent elsewhere: the event switches it to the countdown
    world.steps(2);
    EXPECT_TRUE(popupWidget("countdown")->activeSelf());
    tapInPopup("buttonAd");
    // The second tap comes while the first advert is still due to finish. Two rewards would bring
    // stamina from 20 to 30, so 25 shows that one was paid.
    tapInPopup("buttonAd");
    // The wait is built from the advert's own length, so it follows a change of that constant; the
    // 2 s on top leave room for the reward to arrive.
    world.advance(Publisher::kAdShowSeconds + 2.0);
    EXPECT_EQ(StaminaStore::stamina(), 25);
}

TEST_F(LobbyFrame, TheEnergyOfferSellsTenForOneHundredEightyDiamonds) {
    StaminaStore::setStamina(5);
    // One diamond short of the price, to test the boundary: nothing may be spent and the toast
    // must carry the popup's own text.
    ResourceDiamond::setValue(179);
    showPopupBuyEnergy(*CanvasGlobal::instance());
    world.advance(0.6);
    EXPECT_EQ(textIn(popupWidget("buttonDiamond")), "180 diamonds");
    tapInPopup("buttonDiamond");
    EXPECT_EQ(toast(), PopupBuyEnergy::kShortText);
    EXPECT_EQ(ResourceDiamond::value(), 179);
    // Exactly two packs' worth. One sale leaves 180 diamonds and lifts stamina from 5 to 15, while
    // two would leave 0.
    ResourceDiamond::setValue(360);
    GameObject* buy = popupWidget("buttonDiamond");
    world.tap(Keldo::Testing::centreOf(buy));
    world.tap(Keldo::Testing::centreOf(buy));
    world.advance(1.0);
    EXPECT_EQ(ResourceDiamond::value(), 180);
    EXPECT_EQ(StaminaStore::stamina(), 15);
}

TEST_F(LobbyFrame, TheWorldPageShowsTheTopBarTheProfileAndTheFeatureButtons) {
    // activeInHierarchy also catches a button that is switched on itself but sits under a hidden
    // parent.
    for (const char* id : {"buttonSetting", "profile", "counterCoin", "counterDiamond", "counterCrystal", "counterStamina",
                           "counterFreeAdTicket", "counterRaidTicket", "buttonDailyReward", "buttonTravel", "buttonFreeGems"})
        EXPECT_TRUE(widget(id) && widget(id)->activeInHierarchy()) << id;
    EXPECT_EQ(shownText("textLevel"), "1");
    Keldo::Testing::expectScreenshot(world, "lobby_world_frame");
}

TEST_F(LobbyFrame, TodaysOnlineTimeIsStoredAsTheGameRunsAndCountedOnce) {
    // Time may already be stored before the test starts to count, so the check is on the
    // difference.
    const int before = CalendarHelper::getPrevOnlineTimeInDay();
    live(600);
    const int stored = CalendarHelper::getPrevOnlineTimeInDay();
    // The stored value is in whole seconds, hence the allowance of one below 600.
    EXPECT_GE(stored - before, 599) << "written while running, not only at quit";
    // The current figure is made of stored time plus time not yet stored. If the session were
    // added on top of what is already stored, it would come out near twice the stored value after
    // ten minutes.
    EXPECT_NEAR(CalendarHelper::getNowOnlineTimeInDay(), stored, 1) << "the stored seconds are not counted twice";
}

TEST_F(LobbyFrame, EachFeatureButtonsRedDotFollowsItsRule) {
    // Takes exactly the count that the snapshot reports, so it empties a reward whatever its daily
    // allowance is.
    auto useUp = [](TimedRewardId id) {
        TimedRewardSchedule::countToNextReward(id, TimedRewardSchedule::getRewardSnapshot(id, false).availableCount);
    };
    struct Case {
        const char* button;
        std::function<void()> setUp;
        bool dot;
    };
    // The cases run in one world and nothing is reset between them, so their order matters: a
    // button's starting state has to come before the row that uses up its reward or makes the
    // purchase. The last row deposits exactly the first milestone's threshold, which must already
    // light the dot.
    const std::vector<Case> cases{
        {"buttonDailyReward", [] {}, true},
        {"buttonDailyReward", [&] { useUp(TimedRewardId::DailyLogin); }, false},
        {"buttonLuckySpin", [&] { useUp(TimedRewardId::SpinFree); }, false},
        {"buttonFreeGems", [] {}, true},
        {"buttonFreeGems", [&] { useUp(TimedRewardId::DiamondLobbyFree); }, false},
        {"buttonMembership", [] {}, false},
        {"buttonMembership", [] { MembershipTracker::purchasedMembership(MembershipType::Standard); }, true},
        {"buttonDepositGift", [] {}, false},
        {"buttonDepositGift", [] { DepositGiftHelper::setPriceDeposited(DepositGiftHelper::listDepositMilestone.front().threshold); }, true},
    };
    for (const Case& c : cases) {
        c.setUp();
        EXPECT_EQ(dotShown(c.button), c.dot) << c.button;
    }
}

TEST_F(LobbyFrame, FreeGemsPayFiftyForAnAdvertFiveTimesADayThenAToast) {
    ResourceFreeAdTicket::setValue(0);
    const int64_t gems = ResourceDiamond::value();
    for (int i = 0; i < GetFreeDiamondMeta::kPerDay; ++i) {
        tap("buttonFreeGems");
        // Each advert has to end and pay before the next tap, otherwise the rounds would overlap
        // and pay less than five times.
        world.advance(Publisher::kAdShowSeconds + 2.5);
    }
    EXPECT_EQ(ResourceDiamond::value(), gems + 5 * GetFreeDiamondMeta::kGems);
    EXPECT_EQ(shownText("buttonFreeGemsNote"), "0/5");
    tap("buttonFreeGems");
    EXPECT_EQ(toast(), GetFreeDiamondMeta::kNoneLeftText);
    // Waits as long as a real advert would take, so that a payment arriving late would still be
    // noticed.
    world.advance(Publisher::kAdShowSeconds + 2.5);
    EXPECT_EQ(ResourceDiamond::value(), gems + 5 * GetFreeDiamondMeta::kGems);
}

// The bar restarts at each level. 37 XP is 37 / 74 = 0.5 of level 1, 74 XP already belongs to
// level 2 and shows 0, and 92 XP is (92 - 74) / (110 - 74) = 18 / 36 = 0.5.
TEST(LobbyProfileBadge, TheXpBarIsTheShareOfTheLevelsSpan) {
    struct Case {
        int64_t xp;
        float bar;
    };
    // Level 1 runs from 0 to 74 XP, level 2 from 74 to 110.
    for (const Case& c : {Case{0, 0.f}, Case{37, 0.5f}, Case{62, 62.f / 74.f}, Case{73, 73.f / 74.f}, Case{74, 0.f}, Case{92, 0.5f}})
        EXPECT_NEAR(UiUserProfile::levelBarValue(c.xp), c.bar, 1e-4) << c.xp;
}

TEST(LobbyFrameRestart, StaminaStepsDueWhileTheGameWasClosedAreCreditedAtTheNextStart) {
    namespace fs = std::filesystem;
    const fs::path profile = fs::path(KELDO_BUILD_DIR) / "test-profiles" / "frame-stamina";
    // Data left by a run that broke off would change the starting stamina, so the folder is
    // emptied first.
    fs::remove_all(profile);
    fs::create_directories(profile);
    const DateTime start(2026, 6, 15, 10, 0, 0);
    // The tutorial flag has to be set before the start scene loads, so that the start leads to the
    // lobby. The 6.6 s cover the way there.
    auto openLobby = [](Engine::Testing::TestWorld& world) {
        PreferenceStore::setBool(SettingsStore::kPresentedTutorialKey, true);
        registerGameScenes();
        SceneManager::loadSceneNow(kStartSceneName);
        world.advance(6.6);
    };
    {
        // Each world lives in its own block, so it is destroyed before the next one opens the same
        // profile. Spending two stages' cost takes stamina from 30 to 20.
        Engine::Testing::TestWorld world(7, start, profile.string());
        openLobby(world);
        ASSERT_TRUE(StaminaStore::tryToConsume(2 * StaminaStore::kStageCost, false));
        world.steps(2);
        EXPECT_EQ(StaminaStore::stamina(), 20);
    }
    {
        // 31 minutes hold one half-hour step, with a minute over for the time the first lobby took
        // to open before the spend: 20 + 5 = 25.
        Engine::Testing::TestWorld world(7, start.addSeconds(31 * 60), profile.string());
        openLobby(world);
        EXPECT_EQ(StaminaStore::stamina(), 25) << "one step came due while closed";
    }
    {
        // Five hours make many steps due, but from 25 a single one already reaches the cap.
        Engine::Testing::TestWorld world(7, start.addSeconds(5 * 3600), profile.string());
        openLobby(world);
        EXPECT_EQ(StaminaStore::stamina(), 30) << "up to the cap";
    }
    fs::remove_all(profile);
}

TEST_F(LobbyFrame, SettingsSwitchesAreStoredAndAppliedAndTheUserIdIsCopied) {
    // A volume between the two ends shows that the switch does not remember it: off writes 0 and
    // on writes 1, not the earlier 0.5.
    SettingsStore::setMusicVolume(0.5f);
    tap("buttonSetting");
    world.advance(0.6);
    ASSERT_TRUE(CanvasGlobal::instance()->isAlreadyShown<PopupSetting>());
    EXPECT_EQ(textIn(popupWidget("textUserId")), std::to_string(SettingsStore::uuid()));
    EXPECT_TRUE(popupWidget("onMusic")->activeSelf()) << "any volume above 0 is on";
    tapInPopup("buttonMusic");
    EXPECT_EQ(SettingsStore::music(), 0.f);
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(PlainSettings::getFloat(SettingsStore::kMusicKey, -1.f), 0.f) << "stored";
    EXPECT_TRUE(popupWidget("offMusic")->activeSelf());
    tapInPopup("buttonMusic");
    EXPECT_EQ(SettingsStore::music(), 1.f);
    tapInPopup("buttonSound");
    EXPECT_EQ(SettingsStore::soundFx(), 0.f);
    // Taken as a baseline, so the test does not depend on whether vibration starts on or off.
    const bool vibration = SettingsStore::isVibrationEnabled();
    tapInPopup("buttonNotification");
    EXPECT_FALSE(SettingsStore::isNotificationsEnabled());
    EXPECT_EQ(SettingsStore::isVibrationEnabled(), vibration) << "one switch at a time";
    tapInPopup("buttonVibration");
    EXPECT_EQ(SettingsStore::isVibrationEnabled(), !vibration);

    tapInPopup("buttonCopyUserId");
    EXPECT_EQ(Clipboard::text(), std::to_string(SettingsStore::uuid()));
    EXPECT_EQ(toast(), PopupSetting::kCopiedText);

    tapInPopup("buttonRestorePurchases");
    // The answer from the store comes after the tap. Until then the last toast is still the one
    // about the copied id, so reading it at once would compare the wrong message.
    world.advance(0.5);
    EXPECT_EQ(toast(), PopupSetting::kRestoreDoneText) << "the store was asked and the player told";
    Keldo::Testing::expectScreenshot(world, "lobby_settings");
}

TEST_F(LobbyFrame, TheTravelButtonOpensTheGalleryOfTheFirstSixStages) {
    // The reached stage is counted from 0, so 2 means that stages 1 to 3 are open and the other
    // three of the six are locked.
    StageProgress::setReached(2);
    tap("buttonTravel");
    world.advance(0.8);
    ASSERT_TRUE(CanvasGlobal::instance()->isAlreadyShown<PopupTravel>());
    int headers = 0, locked = 0, reached = 0;
    for (int i = 0; i < PopupTravel::kStageCount; ++i) {
        Transform* holder = popupWidget("holder" + std::to_string(i))->transform();
        for (int c = 0; c < holder->childCount(); ++c) {
            auto* cell = holder->child(c)->gameObject()->getComponent<ILvTravel>();
            ASSERT_NE(cell, nullptr);
            // Headers are sorted out first, so groupLocked is looked up in stage cells alone.
            if (cell->isHeader()) ++headers;
            else if (holder->child(c)->gameObject()->findDescendant("groupLocked")->activeSelf()) ++locked;
            else ++reached;
        }
    }
    EXPECT_GE(headers, 1);
    EXPECT_EQ(reached, 3) << "stages 1 to 3 are reached";
    EXPECT_EQ(locked, 3);
    Keldo::Testing::expectScreenshot(world, "lobby_travel");
}

TEST_F(LobbyFrame, TheRatingAskIsMadeOnceADayAndTheBoughtMythicSaleIsNotOfferedAgain) {
    ASSERT_TRUE(RatingHelper::canRequestRating());
    // Showing the popup is what uses up the day's ask; the player has not answered anything when
    // the next check runs.
    ASSERT_NE(showPopupRating(*CanvasGlobal::instance()), nullptr);
    EXPECT_FALSE(RatingHelper::canRequestRating()) << "asked today";
    world.advanceDeviceTime(24 * 3600.0);
    EXPECT_TRUE(RatingHelper::canRequestRating()) << "another day";

    EXPECT_FALSE(PackageDayRewards::isPackageStarted(PackageType::MythicSale));
    // The success event is raised without naming a product, so the good has to be cached before
    // it.
    StorePurchases::cachePurchasingGood(PackageType::MythicSale);
    PurchaseSuccessEvent::trigger();
    world.steps(2);
    EXPECT_TRUE(PackageDayRewards::isPackageStarted(PackageType::MythicSale)) << "its period starts with the purchase";
}

TEST_F(LobbyFrame, ADiamondPurchaseCountsTowardsTheFreeTicketClaimForBuying) {
    auto buyGemSteps = [] { return TimedRewardSchedule::getRewardSnapshot(TimedRewardId::FreeAdTicketBuyGem, false).availableCount; };
    ASSERT_EQ(buyGemSteps(), 2);
    // Two purchases bring the count from 2 to 1 and not to 0: buying completes the first step, and
    // the second stays until the reward is claimed.
    for (int i = 0; i < 2; ++i) {
        StorePurchases::cachePurchasingGood(PackageType::Diamond1);
        PurchaseSuccessEvent::trigger();
        world.steps(2);
    }
    EXPECT_EQ(buyGemSteps(), 1) << "claimable, and the claim itself is left for the popup";
}

TEST_F(LobbyFrame, TheBlackMarketIsOpenFourHoursOfEverySixWithItsTimeLeft) {
    struct Case {
        int64_t secondsAgo;
        bool shown;
        bool newWindow;
    };
    // The window is timed from the last show-up. One minute before four hours it is open, at five
    // hours it is closed, at exactly 21600 s it is still closed, and one second later a new window
    // begins.
    for (const Case& c : {Case{4 * 3600 - 60, true, false}, Case{5 * 3600, false, false}, Case{21600, false, false},
                          Case{21601, true, true}}) {
        const DateTime shownUp = world.deviceTime().addSeconds(-double(c.secondsAgo));
        BlackMarketStore::setLastShowUpTime(shownUp);
        // The store was changed without the lobby being told, so a pause and return make it look
        // at the time again.
        world.engine().notifyPause(true);
        world.engine().notifyPause(false);
        world.steps(2);
        EXPECT_EQ(widget("buttonBlackMarket")->activeSelf(), c.shown) << c.secondsAgo;
        if (c.newWindow) {
            EXPECT_EQ(BlackMarketStore::getLastShowUpTime().milliseconds() / 1000, world.deviceTime().milliseconds() / 1000) << "a new window starts now";
        }
        if (c.shown && !c.newWindow) {
            EXPECT_NE(shownText("buttonBlackMarketNote"), "");
            // The show-up lies 60 s short of four hours back, so 62 s of running take the
            // countdown past 0 with no pause or event to help.
            live(62);
            EXPECT_FALSE(widget("buttonBlackMarket")->activeSelf()) << "hidden once its countdown passes 0";
        }
    }
}

TEST_F(LobbyFrame, TheStopAdsButtonGoesOneSecondAfterAdvertsAreRemoved) {
    ASSERT_NE(widget("buttonStopAds"), nullptr);
    StorePurchases::cachePurchasingGood(PackageType::AdFreeBundle);
    PurchaseSuccessEvent::trigger();
    world.advance(0.5);
    // Checked at 0.5 s and again at 1.2 s, on either side of the one-second delay. findWidget is
    // called directly because a null result is what the second check wants.
    EXPECT_NE(Keldo::Testing::findWidget(lobbyRoot(), "buttonStopAds"), nullptr) << "the purchase's own popups come first";
    world.advance(0.7);
    EXPECT_EQ(Keldo::Testing::findWidget(lobbyRoot(), "buttonStopAds"), nullptr);
}

TEST_F(LobbyFrame, TheFocusedBarButtonsAnimatorIsActiveAndTheCountersTakeThePlayerToTheShop) {
    auto active = [this](const char* tab) { return widget(tab)->getComponent<Animator>()->getBool("Active"); };
    EXPECT_TRUE(active("tabWorld"));
    EXPECT_FALSE(active("tabShop"));
    for (const char* counter : {"counterCoin", "counterDiamond", "counterCrystal"}) {
        // Going back to the world page each round keeps a counter from passing on the shop page
        // that the previous one opened.
        tap("tabWorld");
        world.advance(0.6);
        tap(counter);
        world.advance(0.6);
        EXPECT_EQ(panel->currentPageIndex(), LobbyMainPanel::PAGE_SHOP_INDEX) << counter;
        EXPECT_TRUE(active("tabShop")) << counter;
        EXPECT_FALSE(active("tabWorld")) << counter;
    }
}
