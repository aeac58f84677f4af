/*
 * Plays the mercenary summon inside a run: the opening flicker picks a grade, paid tries may raise
 * it, and the summon leads to a choice of heroes of that grade. The fixture's open method shows
 * the popup, waits out the flicker and counts calls of the completion callback. The tests check
 * grade and rate against the text shown, and follow the diamonds and the heroes' stars through the
 * player object. Random results are either accepted in all their allowed forms or forced by
 * choosing a seed.
 */
#include <gtest/gtest.h>

#include "AssetData/HeroAsset.h"
#include "Game/Core/RHero.h"
#include "Popup/ILvHeroSummon.h"
#include "Popup/PopupSelectSummonMercenary.h"
#include "Popup/PopupSummonMercenary.h"
#include "engine/core/Random.h"
#include "tests/game/Popup/RunPopupFixture.h"

using namespace Keldo;
using Keldo::Testing::RunPopupFixture;

namespace {

class SummonInRun : public RunPopupFixture {
protected:
    // Leaves the popup's object in ui for the later widget lookups and returns its component, or
    // null if it never appeared. The callback captures the fixture, so the count survives the
    // popup.
    PopupSummonMercenary* open() {
        showPopupSummonMercenary(*CanvasGlobal::instance(), [this] { ++callbacks; });
        ui = waitFor<PopupSummonMercenary>();
        if (!ui) return nullptr;
        auto* p = ui->getComponent<PopupSummonMercenary>();
        world.advance(1.6, kDt); // the flicker
        return p;
    }
    // Summing stars lets one check cover both outcomes of a summon: a new hero with one star and a
    // held hero gaining one each raise the sum by 1.
    int stars() const {
        int sum = 0;
        for (const auto& h : player->listHero) sum += h->star();
        return sum;
    }
    Engine::GameObject* ui = nullptr;
    int callbacks = 0;
};

TEST_F(SummonInRun, TheFlickerLandsOnRareOrEpicWithItsRate) {
    PopupSummonMercenary* p = open();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->ready());
    const Grade g = p->mercenaryData.currentGrade;
    ASSERT_TRUE(g == Grade::Rare || g == Grade::Epic);
    // The starting rate depends on the grade the flicker chose, so both allowed pairs are
    // accepted: Rare with 0.5 and Epic with 0.3.
    EXPECT_FLOAT_EQ(p->mercenaryData.currentSuccessRate, g == Grade::Rare ? 0.5f : 0.3f);
    EXPECT_EQ(text(ui, "textGrade"), g == Grade::Rare ? "Success rate: 50%" : "Success rate: 30%");
    EXPECT_FALSE(interactable(ui, "buttonUpGrade")) << "a fresh run has no 30 diamonds";
    EXPECT_TRUE(interactable(ui, "buttonSummon"));
}

// The chance is the rate shown: a draw u succeeds exactly when u <= r.
TEST_F(SummonInRun, ATrySucceedsWithTheRateShownAndAFailureAddsATenth) {
    PopupSummonMercenary* p = open();
    ASSERT_NE(p, nullptr);
    // Enough diamonds for all twelve possible tries, which cost 360 together.
    player->updateGem(3000.f, true);
    for (int attempt = 0; attempt < 12 && p->mercenaryData.currentGrade != Grade::Legendary; ++attempt) {
        const float r = p->mercenaryData.currentSuccessRate;
        const Grade g = p->mercenaryData.currentGrade;
        // A seed whose first draw lies between r cubed and r, where the two rules disagree.
        // Every other try a failure.
        const bool wantFailure = attempt % 2 == 1;
        uint64_t seed = 1;
        for (;; ++seed) {
            Engine::Random::seed(seed);
            const float u = Engine::Random::value();
            // For a rate of 0.5 a success try looks for a draw above 0.125 and up to 0.5, which a
            // cubed rate would reject; a failure try looks for one above 0.5.
            if (wantFailure ? u > r : (u > r * r * r && u <= r)) break;
        }
        Engine::Random::seed(seed);
        const float u = Engine::Random::value();
        // Reading u used up the first draw, so the seed is set again and the click gets that same
        // value. No world step may come between, since other code could then draw first.
        Engine::Random::seed(seed);
        const int diamonds = player->currencyDiamondInt();
        p->OnClickGradeUp();
        EXPECT_EQ(player->currencyDiamondInt(), diamonds - 30) << "each try costs 30";
        if (u <= r) {
            EXPECT_EQ(int(p->mercenaryData.currentGrade), int(g) + 1);
        } else {
            EXPECT_EQ(p->mercenaryData.currentGrade, g);
            // A failed try at 0.5 leaves the grade alone and raises the rate to 0.6, with 1 as the
            // ceiling.
            EXPECT_FLOAT_EQ(p->mercenaryData.currentSuccessRate, std::min(r + 0.1f, 1.f));
        }
        EXPECT_EQ(text(ui, "textGrade"), PopupSummonMercenary::rateText(p->mercenaryData.currentSuccessRate));
        world.advance(1.5, kDt);
    }
    EXPECT_EQ(p->mercenaryData.currentGrade, Grade::Legendary);
    EXPECT_FALSE(find(ui, "buttonUpGrade")->activeInHierarchy()) << "no grade above Legendary";
}

TEST_F(SummonInRun, PaidTriesEndInAHeroWhoJoinsTheRun) {
    PopupSummonMercenary* p = open();
    ASSERT_NE(p, nullptr);
    // updateGem takes a change, not a total, so the current amount is subtracted to arrive at
    // exactly 70: two tries at 30 leave 10, too few for a third.
    player->updateGem(70.f - float(player->currencyDiamondInt()), true);
    world.step(kDt);
    ASSERT_TRUE(interactable(ui, "buttonUpGrade"));
    ASSERT_TRUE(tap(ui, "buttonUpGrade", 1.5));
    ASSERT_TRUE(tap(ui, "buttonUpGrade", 1.5));
    EXPECT_EQ(player->currencyDiamondInt(), 10);
    EXPECT_FALSE(interactable(ui, "buttonUpGrade")) << "short of 30 diamonds";
    EXPECT_FALSE(find(ui, "buttonClose")->activeInHierarchy()) << "paid diamonds leave only the summon";
    // The tries are not seeded here, so the reached grade is noted and compared with the heroes
    // offered.
    const Grade g = p->mercenaryData.currentGrade;

    const int before = stars();
    ASSERT_TRUE(tap(ui, "buttonSummon", 1.0));
    Engine::GameObject* choice = waitFor<PopupSelectSummonMercenary>();
    ASSERT_NE(choice, nullptr) << "the summon queues the hero choice";
    auto* select = choice->getComponent<PopupSelectSummonMercenary>();
    const auto cells = select->cells();
    ASSERT_FALSE(cells.empty());
    for (ILvHeroSummon* cell : cells) EXPECT_EQ(cell->hero()->heroAsset->grade, g) << "heroes of the reached grade";
    // The summon alone does not finish the flow; the callback is due once a hero has been chosen.
    EXPECT_EQ(callbacks, 0);
    ASSERT_TRUE(tap(cells.front()->gameObject(), "buttonSummon", 1.0));
    EXPECT_EQ(stars(), before + 1) << "the chosen hero joins, or a held one gains a star";
    EXPECT_EQ(callbacks, 1);
}

TEST_F(SummonInRun, ClosingWithoutATryCallsBackAndCostsNothing) {
    PopupSummonMercenary* p = open();
    ASSERT_NE(p, nullptr);
    const int diamonds = player->currencyDiamondInt(), before = stars();
    // Before any paid try the close button is available, and closing counts as finishing: one
    // callback, no cost, no hero.
    ASSERT_TRUE(tap(ui, "buttonClose", 1.0));
    EXPECT_EQ(shown<PopupSummonMercenary>(), nullptr);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(player->currencyDiamondInt(), diamonds);
    EXPECT_EQ(stars(), before);
}

} // namespace
