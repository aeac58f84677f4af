/*
 * Checks the star rating popup from the first tap to what the store is asked to do. Three stars or
 * fewer only mark the game as rated, while four or five go on to the store review, with the store
 * page as the fallback. Opening the popup already sends the first review request, so scripted
 * store answers have to be queued before open(). Results are read from the RatingHelper flags and
 * from the calls that Publisher records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Helper/RatingHelper.h"
#include "Popup/PopupRating.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/platform/Publisher.h"
#include "tests/game/Game/Lobby/LobbyTestSupport.h"

using namespace Keldo;
using namespace Keldo::Engine;
using Keldo::Testing::LobbyWorld;

namespace {

class Rating : public LobbyWorld {
protected:
    CanvasGlobal& canvas() { return *CanvasGlobal::instance(); }
    // A failed assertion here returns from this helper only; the calling test carries on.
    void open() {
        ASSERT_NE(showPopupRating(canvas()), nullptr);
        world.advance(0.6);
    }
    bool shown() { return canvas().isAlreadyShown<PopupRating>(); }
    // Star names count from 0, so a tap on star2 should leave three lit.
    int lit() {
        int n = 0;
        for (int i = 0; i < 5; ++i) n += inPopups("star" + std::to_string(i) + "On")->activeSelf() ? 1 : 0;
        return n;
    }
    std::string toast() { return canvas().lastToast() ? canvas().lastToast()->message : ""; }
    // Counts the recorded calls that begin with the prefix; rfind with position 0 matches at the
    // start and nowhere else. Arguments after the call's name do not matter.
    static int calls(const std::string& prefix) {
        const auto& all = Publisher::calls();
        return int(std::count_if(all.begin(), all.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
    }
    // The whole recorded entry, arguments included, for comparison with the last call.
    static const std::string storePage() { return std::string("openStorePage ") + PopupRating::kStorePagePrefix + PopupRating::kApplicationId; }
};

} // namespace

TEST_F(Rating, ThreeStarsOrFewerMarkTheGameRatedWithoutTheReview) {
    open();
    EXPECT_EQ(lit(), 0);
    tapInPopups("buttonSubmit");
    EXPECT_EQ(toast(), PopupRating::kPickStarsText) << "no star picked";
    EXPECT_TRUE(shown());
    EXPECT_FALSE(RatingHelper::alreadyRated());

    tapInPopups("star4");
    EXPECT_EQ(lit(), 5);
    tapInPopups("star2");
    EXPECT_EQ(lit(), 3) << "the third after the fifth";
    Keldo::Testing::expectScreenshot(world, "lobby_rating");
    tapInPopups("buttonSubmit");
    world.advance(3.0);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(RatingHelper::alreadyRated());
    EXPECT_FALSE(RatingHelper::canRequestRating()) << "never asked again";
    EXPECT_EQ(calls("launchReview"), 0);
    EXPECT_EQ(calls("openStorePage"), 0);
}

TEST_F(Rating, FiveStarsLaunchTheReviewWithTheInfoAskedForAsThePopupOpened) {
    open();
    // Waits for the answer to the request made on opening, so the review info is already held when
    // the stars are submitted.
    world.advance(Publisher::kReviewRequestSeconds);
    EXPECT_EQ(calls("requestReview"), 1);
    tapInPopups("star4");
    tapInPopups("buttonSubmit");
    EXPECT_EQ(toast(), PopupRating::kThanksText);
    world.advance(Publisher::kReviewPromptSeconds + 1.0);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(RatingHelper::alreadyRated());
    EXPECT_EQ(calls("requestReview"), 1) << "the info held was used";
    EXPECT_EQ(Publisher::reviewPromptsShown(), 1);
    EXPECT_EQ(calls("openStorePage"), 0);
}

// The first request failed, so the launch asks again: its answer and the launch come after the
// popup has closed, and still happen.
TEST_F(Rating, TheReviewLaunchOutlivesThePopupAndFallsBackToTheStorePage) {
    // The two flags are the scripted store answers; the two numbers are the increases expected
    // during that case, not totals.
    struct Case {
        const char* what;
        bool secondRequest, launch;
        int prompts, storePages;
    };
    for (const Case& c : {Case{"asked again, then shown", true, true, 1, 0}, Case{"shown, but the launch failed", true, false, 0, 1},
                          Case{"the forced request failed as well", false, true, 0, 2}}) {
        SCOPED_TRACE(c.what);
        // The records carry over from case to case: the first case adds a prompt, and the second
        // must add none.
        const int promptsBefore = Publisher::reviewPromptsShown(), pagesBefore = calls("openStorePage");
        // Answers are used in the order queued: this one fails the request made on opening, the
        // next one answers the request made on submitting.
        Publisher::scriptNextReviewRequest(false);
        Publisher::scriptNextReviewRequest(c.secondRequest);
        Publisher::scriptNextReviewLaunch(c.launch);
        open();
        world.advance(Publisher::kReviewRequestSeconds + 0.1);
        // The fourth star, the lowest rating that leads to the review.
        tapInPopups("star3");
        tapInPopups("buttonSubmit");
        world.advance(0.4);
        EXPECT_FALSE(shown()) << "closed before the store answers";
        // The second request and the prompt run one after the other, so both durations are added
        // up.
        world.advance(Publisher::kReviewRequestSeconds + Publisher::kReviewPromptSeconds + 1.0);
        EXPECT_EQ(Publisher::reviewPromptsShown() - promptsBefore, c.prompts);
        EXPECT_EQ(calls("openStorePage") - pagesBefore, c.storePages);
        if (c.storePages > 0) {
            EXPECT_EQ(Publisher::calls().back(), storePage());
        }
    }
}

TEST_F(Rating, TheBackKeyClosesItAndOnlyTheDayOfTheAskIsKept) {
    open();
    // Five stars are picked but not submitted, so closing must not count as a rating.
    tapInPopups("star4");
    world.pressBack();
    world.advance(0.6);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(RatingHelper::alreadyRated());
    EXPECT_FALSE(RatingHelper::canRequestRating()) << "asked today";
    world.advanceDeviceTime(24 * 3600.0);
    EXPECT_TRUE(RatingHelper::canRequestRating());
}
