/*
 * Plays the rescue popup that opens from a tile during a run: an axe moves along a chain, and a
 * cut succeeds only while the axe is within the red band. The fixture's open() rolls onto the tile
 * and stores the popup object in ui, which the later taps and lookups need, so it comes first.
 * Tests then cut at a chosen moment, wait out the animation and compare the summed hero stars
 * before and after closing. A lost cut can be retried once through a rewarded advert.
 */
#include <gtest/gtest.h>

#include "Game/Core/RHero.h"
#include "Helper/ResourceFreeAdTicket.h"
#include "Popup/PopupRescue.h"
#include "ZorvFoundation/Ad/AdManager.h"
#include "engine/platform/Publisher.h"
#include "tests/game/EventCounter.h"
#include "tests/game/Popup/RunPopupFixture.h"

using namespace Keldo;
using Engine::AdKind;
using Engine::AdShowOutcome;
using Engine::Publisher;
using Keldo::Testing::EventCounter;
using Keldo::Testing::RunPopupFixture;

namespace {

class RescueFromTile : public RunPopupFixture {
protected:
    PopupRescue* open() {
        rollOnto(TileEventType::Rescue);
        ui = waitFor<PopupRescue>();
        return ui ? ui->getComponent<PopupRescue>() : nullptr;
    }
    // Both edges of the band count as inside.
    bool inBand(const PopupRescue& p) const { return p.axeHeight() >= p.bandBottom() && p.axeHeight() <= p.bandTop(); }
    // Steps until the moving axe is inside (or outside) the drawn band, then taps Cut.
    bool cutWhen(PopupRescue& p, bool inside) {
        for (int i = 0; i < 400; ++i) {
            // The position is tested before the world steps, so the tap lands on the same axe
            // position that was just judged. Nothing is cut during the first half second.
            if (p.elapsed > 0.5f && inBand(p) == inside) return tap(ui, "buttonCut", 0.05);
            world.step(kDt);
        }
        // Records the failure and returns false, so the caller's ASSERT_TRUE ends the test instead
        // of going on with no cut made.
        ADD_FAILURE() << "the axe never came " << (inside ? "into" : "out of") << " the band";
        return false;
    }
    // A sum of stars covers both ways a freed hero can join. With heroes at 2 and 1 stars the sum
    // is 3; a new hero at one star or one more star on an old hero both make it 4.
    int stars() const {
        int sum = 0;
        for (const auto& h : player->listHero) sum += h->star();
        return sum;
    }
    // The outcome has to be scripted after the advert has loaded and before the tap that shows it.
    // The closing wait covers the advert itself and the grace time for its reward, so the popup
    // has reacted by the time this returns.
    void watchAdvert(AdShowOutcome outcome) {
        ResourceFreeAdTicket::setValue(0);
        world.advance(Publisher::kAdLoadSeconds + 0.1, kDt);
        ASSERT_TRUE(AdManager::isRewardedAdReady());
        Publisher::scriptNextAdShow(AdKind::Rewarded, outcome);
        ASSERT_TRUE(tap(ui, "buttonAdd", 0.05));
        world.advance(Publisher::kAdShowSeconds + AdManager::kRewardGraceSeconds + 0.3, kDt);
    }

    Engine::GameObject* ui = nullptr;
    // Counts the close events heard; one popup should give exactly one, with or without a retry.
    EventCounter<PopupRescureClosedEvent> closed;
};

TEST_F(RescueFromTile, TheCutIsJudgedOnTheBandThatIsDrawn) {
    PopupRescue* p = open();
    ASSERT_NE(p, nullptr) << "the rescue tile queues its popup";
    // The length may differ from popup to popup, so it is checked against its range and then
    // against the height of the mask on screen.
    const float length = p->bandTop() - p->bandBottom();
    EXPECT_GE(length, p->rangeRedChainLength.min);
    EXPECT_LE(length, p->rangeRedChainLength.max);
    EXPECT_FLOAT_EQ(length, p->mask->sizeDelta().y) << "the judged window is the red band drawn";
    EXPECT_FLOAT_EQ(p->axeHeight(), p->moveTop->anchoredPosition().y) << "the axe starts at the top";
    const int before = stars();

    ASSERT_TRUE(cutWhen(*p, true));
    EXPECT_TRUE(p->lastCutSucceeded());
    world.advance(2.5, kDt); // the cage drops, then 0.3 s of run time
    ASSERT_EQ(p->rescuedHeroes.size(), 1u);
    EXPECT_TRUE(p->rescuedHeroes.front()->isFullHp());
    EXPECT_EQ(stars(), before) << "the freed hero joins only at the close";
    EXPECT_FALSE(find(ui, "buttonAdd")->activeInHierarchy()) << "no second try after a success";

    ASSERT_TRUE(tap(ui, "buttonClose", 1.0));
    EXPECT_EQ(stars(), before + 1) << "a new hero at one star, or one more star";
    EXPECT_EQ(closed.heard, 1);
    EXPECT_TRUE(dieBack());
}

TEST_F(RescueFromTile, ALostCutOffersOneAdvertRetryAndNeverAgain) {
    PopupRescue* p = open();
    ASSERT_NE(p, nullptr);
    const int before = stars();
    ASSERT_TRUE(cutWhen(*p, false));
    EXPECT_FALSE(p->lastCutSucceeded());
    world.advance(4.6, kDt); // the swing
    ASSERT_TRUE(find(ui, "buttonAdd")->activeInHierarchy()) << "a lost cut offers the retry";
    EXPECT_TRUE(p->rescuedHeroes.empty());

    watchAdvert(AdShowOutcome::Watched);
    EXPECT_FALSE(p->hasCut) << "the game starts again";
    EXPECT_TRUE(p->retryUsed());
    EXPECT_FALSE(find(ui, "buttonAdd")->activeInHierarchy());
    EXPECT_TRUE(find(ui, "axe")->activeInHierarchy());

    ASSERT_TRUE(cutWhen(*p, false));
    world.advance(4.6, kDt);
    EXPECT_FALSE(find(ui, "buttonAdd")->activeInHierarchy()) << "one retry per popup";
    {
        auto* chain = p->cageChain.get();
        ASSERT_NE(chain, nullptr);
        // The parent comes back as a plain transform, and worldRect() needs a RectTransform.
        auto* frame = dynamic_cast<Engine::RectTransform*>(chain->transform()->parent());
        ASSERT_NE(frame, nullptr);
        EXPECT_LE(chain->worldRect().yMax(), frame->worldRect().yMax() + 0.5f) << "the lost cage stays inside its popup";
        shoot("rescue_lost");
    }
    ASSERT_TRUE(tap(ui, "buttonClose", 1.0));
    EXPECT_EQ(stars(), before) << "closing after a loss adds nobody";
    EXPECT_EQ(closed.heard, 1);
    EXPECT_TRUE(dieBack());
}

TEST_F(RescueFromTile, ARetryThatSucceedsFreesTheHeroAndAnUnpaidAdvertChangesNothing) {
    PopupRescue* p = open();
    ASSERT_NE(p, nullptr);
    const int before = stars();
    ASSERT_TRUE(cutWhen(*p, false));
    world.advance(4.6, kDt);
    // An advert closed early must not use up the retry: the button stays, and the second advert
    // below still restarts the game.
    watchAdvert(AdShowOutcome::ClosedEarly);
    EXPECT_TRUE(p->hasCut) << "an advert that did not pay leaves the lost game";
    EXPECT_TRUE(find(ui, "buttonAdd")->activeInHierarchy());

    watchAdvert(AdShowOutcome::Watched);
    ASSERT_FALSE(p->hasCut);
    ASSERT_TRUE(cutWhen(*p, true));
    world.advance(2.5, kDt);
    EXPECT_EQ(p->rescuedHeroes.size(), 1u);
    ASSERT_TRUE(tap(ui, "buttonClose", 1.0));
    EXPECT_EQ(stars(), before + 1);
    EXPECT_EQ(closed.heard, 1);
}

} // namespace
