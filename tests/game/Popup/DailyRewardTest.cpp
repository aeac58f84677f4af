/*
 * Plays the login calendar and the deposit gifts over the lobby by taps and reads back balances,
 * cell marks and button states. The helpers open and close the calendar, tap parts found by id,
 * move the device clock by a day and turn the seven cells into a string of letters. Claims open a
 * reward list over the popup they came from, so that list is hidden before the popup beneath it.
 * Reopening after a claim shows whether the stored state, and not just the old widgets, remembers
 * it.
 */
#include <gtest/gtest.h>

#include <string>

#include "Helper/CalendarHelper.h"
#include "Helper/ResourceCoin.h"
#include "Helper/ResourceDiamond.h"
#include "Helper/ResourceFreeAdTicket.h"
#include "Popup/ILvPackageReward.h"
#include "Popup/PopupDailyReward.h"
#include "Popup/PopupDepositGift.h"
#include "Helper/DepositGiftHelper.h"
#include "Popup/PopupListPackageReward.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/ui/Button.h"
#include "tests/game/Game/Lobby/LobbyTestSupport.h"
#include "tests/game/Popup/TextLayoutCheck.h"

using namespace Keldo;
using Keldo::Engine::DateTime;

namespace {

// The login calendar over the lobby, opened as its entrance opens it, played by taps.
class DailyReward : public Keldo::Testing::LobbyWorld {
protected:
    // Searches the whole canvas and not one popup, so it serves the calendar and the deposit gifts
    // alike. The result is null when there is no canvas or no such part.
    Engine::GameObject* popupPart(const std::string& id) {
        CanvasGlobal* canvas = CanvasGlobal::instance();
        return canvas ? canvas->gameObject()->findDescendant(id) : nullptr;
    }
    void open() {
        showPopupDailyReward(*CanvasGlobal::instance());
        world.advance(0.5);
    }
    // Hides the reward list first, since a claim puts it over the calendar, and is also called
    // when no claim was made. Each hide gets 0.6 s to finish, so a later open() does not meet the
    // old popup.
    void close() {
        CanvasGlobal* canvas = CanvasGlobal::instance();
        canvas->hidePopup<PopupListPackageReward>();
        world.advance(0.6);
        canvas->hidePopup<PopupDailyReward>();
        world.advance(0.6);
    }
    void tapPart(const std::string& id) {
        Engine::GameObject* part = popupPart(id);
        // Leaves this helper alone when the part is missing; the calling test carries on with its
        // next line.
        ASSERT_NE(part, nullptr) << id;
        world.tap(Keldo::Testing::centreOf(part));
        world.steps(2);
    }
    // "R" ready, "C" claimed, "L" locked, day 1 first.
    std::string marks() {
        std::string out;
        for (int i = 0; i < 7; ++i) {
            const std::string n = std::to_string(i);
            const bool ready = popupPart("ready" + n)->activeSelf();
            const bool claimed = popupPart("claimed" + n)->activeSelf();
            const bool locked = popupPart("locked" + n)->activeSelf();
            // The three flags add up as 0 or 1, and a cell must have exactly one set. A cell both
            // ready and claimed gives 2 and one with no mark gives 0, and both come out as '?',
            // which matches no expected string.
            out += ready + claimed + locked != 1 ? '?' : ready ? 'R' : claimed ? 'C' : 'L';
        }
        return out;
    }
    // True when both ways to claim, plain and doubled, can be pressed; one of them being off is
    // enough for false.
    bool buttonsOn() {
        return popupPart("buttonGet")->getComponent<Engine::Button>()->interactable() &&
               popupPart("buttonAdx2")->getComponent<Engine::Button>()->interactable();
    }
    void nextDay() {
        // Moves the clock by exactly one day, so the date changes at whatever hour the test runs,
        // and then lets one frame pass.
        world.advanceDeviceTime(24 * 3600);
        world.step();
    }
};

TEST_F(DailyReward, TheFirstDayIsTakenOnceAndTheCalendarShowsIt) {
    open();
    EXPECT_EQ(marks(), "RLLLLLL");
    EXPECT_TRUE(buttonsOn());
    Keldo::Testing::expectScreenshot(world, "daily_reward");
    const auto gold = ResourceCoin::value();
    tapPart("buttonGet");
    tapPart("buttonGet");
    EXPECT_EQ(ResourceCoin::value(), gold + 1000) << "a double tap pays once";
    EXPECT_EQ(CalendarHelper::getSignedDay(), 1);
    EXPECT_EQ(marks(), "CLLLLLL");
    EXPECT_FALSE(buttonsOn());
    // The marks above came from the popup that took the tap. A fresh one has to work them out
    // again from the stored count and date.
    close();
    open();
    EXPECT_EQ(marks(), "CLLLLLL") << "reopened the same day";
    EXPECT_FALSE(buttonsOn());
}

// Day 2 doubled by an advert (a free-advert ticket stands in for it) pays 200 diamonds, while
// the day's cell still shows 100.
TEST_F(DailyReward, TheDoubledClaimPaysTwiceTheDaysReward) {
    // One day counted as taken makes day 2 the ready one. Cells are numbered from 0, so its cell
    // is dayCell1.
    CalendarHelper::setSignedDay(1);
    open();
    EXPECT_EQ(marks(), "CRLLLLL");
    // A single ticket pays for a single doubled claim: 2 * 100 diamonds come in and the ticket
    // count falls to 0. The second tap below must change neither.
    ResourceFreeAdTicket::setValue(1);
    const auto diamonds = ResourceDiamond::value();
    tapPart("buttonAdx2");
    world.steps(3);
    tapPart("buttonAdx2");
    world.steps(3);
    EXPECT_EQ(ResourceDiamond::value(), diamonds + 200);
    EXPECT_EQ(ResourceFreeAdTicket::value(), 0);
    auto* cell = popupPart("dayCell1")->findDescendant("holder1_0")->getComponentInChildren<ILvPackageReward>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->packageReward().amount, 100);
    EXPECT_EQ(marks(), "CCLLLLL");
}

// The cycle follows the count of days taken: day 7 ends it (all locked that day), the next day
// is day 1 again, and missed days change nothing.
TEST_F(DailyReward, DaySevenEndsTheCycleAndMissedDaysDoNotResetIt) {
    // Six days taken give six claimed cells and day 7 ready. Taking it fills the cycle, so a
    // calendar opened on the same day shows seven locked cells.
    CalendarHelper::setSignedDay(6);
    open();
    EXPECT_EQ(marks(), "CCCCCCR");
    tapPart("buttonGet");
    close();
    open();
    EXPECT_EQ(marks(), "LLLLLLL");
    close();
    nextDay();
    open();
    EXPECT_EQ(marks(), "RLLLLLL");
    tapPart("buttonGet");
    close();
    // One day of the new cycle is taken by now. The clock moves on three days without a claim, yet
    // the count stays at 1, so day 2 is the ready one.
    for (int i = 0; i < 3; ++i) nextDay();
    open();
    EXPECT_EQ(marks(), "CRLLLLL") << "three missed days later the next day is still day 2";
}

// Milestones open by the money spent, each claimed once, also across a new opening.
TEST_F(DailyReward, DepositMilestonesAreClaimedOnce) {
    // Enough for the first two milestones and short of the third, whose button names the sum it
    // asks for.
    DepositGiftHelper::setPriceDeposited(599);
    showPopupDepositGift(*CanvasGlobal::instance());
    world.advance(0.5);
    // Looks the button up anew at each call, so it also works on the second popup after the first
    // is gone.
    auto claimable = [&](int i) { return popupPart("claim" + std::to_string(i))->getComponent<Engine::Button>()->interactable(); };
    EXPECT_TRUE(claimable(0));
    EXPECT_TRUE(claimable(1));
    EXPECT_FALSE(claimable(2));
    EXPECT_EQ(popupPart("claimText2")->getComponent<Engine::Text>()->text(), "Spend $9.99");
    const auto diamonds = ResourceDiamond::value();
    tapPart("claim0");
    // The second tap must find the milestone already claimed; the balance rises by 50 and not by
    // 100.
    tapPart("claim0");
    EXPECT_EQ(ResourceDiamond::value(), diamonds + 50);
    EXPECT_TRUE(DepositGiftHelper::isClaimed(0));
    EXPECT_TRUE(popupPart("claimed0")->activeSelf());
    // Both popups must have finished closing before the next opening, or the search by id could
    // still find parts of the old one.
    CanvasGlobal::instance()->hidePopup<PopupListPackageReward>();
    world.advance(0.6);
    CanvasGlobal::instance()->hidePopup<PopupDepositGift>();
    world.advance(0.6);
    showPopupDepositGift(*CanvasGlobal::instance());
    world.advance(0.5);
    EXPECT_FALSE(claimable(0));
    EXPECT_TRUE(claimable(1));
    Keldo::Testing::expectScreenshot(world, "deposit_gift");
}

// Every day's texts stay inside its day's cell, the three rewards of day 7 too, on the day it is
// ready, locked or claimed.
TEST_F(DailyReward, EveryDaysTextsStayInsideItsCell) {
    // Starting from 6, the cells show claimed and ready, and after the claim all locked; starting
    // from 0 they show ready and locked, then day 1 claimed. The first pass uses up its day, so
    // the clock moves on before the second.
    for (int signedDays : {6, 0}) {
        SCOPED_TRACE(signedDays);
        if (signedDays == 0) nextDay();
        CalendarHelper::setSignedDay(signedDays);
        // The untouched calendar comes first because the claim can be made just once on that day.
        for (bool claim : {false, true}) {
            open();
            if (claim) {
                tapPart("buttonGet");
                world.advance(0.6);
                // Takes the reward list off the calendar, so the picture and the texts are those
                // of the calendar itself.
                CanvasGlobal::instance()->hidePopup<PopupListPackageReward>();
                world.advance(0.6);
            }
            // The parent of one day cell holds the cells together, so one check covers how their
            // texts lie to each other.
            Engine::GameObject* popup = popupPart("dayCell0")->parent();
            Keldo::Testing::expectScreenshot(world, "daily_reward_day" + std::to_string(signedDays + 1) + (claim ? "_claimed" : ""));
            for (const std::string& fault : Keldo::Testing::textLayoutFaults(popup)) ADD_FAILURE() << fault;
            for (int i = 0; i < 7; ++i) {
                Engine::GameObject* cell = popupPart("dayCell" + std::to_string(i));
                const Engine::Rect box = static_cast<Engine::RectTransform*>(cell->transform())->worldRect();
                std::vector<Keldo::Testing::ShownText> texts;
                Keldo::Testing::collectShownTexts(cell, "", texts);
                // Measures the drawn extent of a text against its cell with one unit of slack on
                // each side: in a cell from x = 100 to 300, ink from 99 to 301 still passes.
                for (const auto& t : texts)
                    EXPECT_TRUE(t.ink.x >= box.x - 1 && t.ink.xMax() <= box.xMax() + 1 && t.ink.y >= box.y - 1 && t.ink.yMax() <= box.yMax() + 1)
                        << "'" << t.text << "' (" << t.path << ") leaves day " << i + 1;
            }
            close();
        }
    }
}

} // namespace
