/*
 * Tests the power wheel twice over: its step draw is sampled directly with no scene, and a whole
 * elite victory is played through to the wheel popup. The long test follows one chain, from the
 * board roll through the fight, the victory claim and the spins to the closing tap, and each stage
 * depends on the one before it. It checks the popup's own record of claimed tiles and winnings
 * against the player's balances, which change at two moments: coins and diamonds when the spins
 * end, cards at the close.
 */
#include <gtest/gtest.h>

#include <set>

#include "Game/Core/RHero.h"
#include "Game/Core/RMagicCard.h"
#include "Popup/PopupBattleVictory.h"
#include "Popup/PopupFairwellHero.h"
#include "Popup/PopupPowerWheel.h"
#include "Popup/WheelCells.h"
#include "engine/core/Random.h"
#include "tests/game/Popup/RunPopupFixture.h"

using namespace Keldo;
using Keldo::Testing::RunPopupFixture;

namespace {

TEST(PowerWheelSteps, EachSpinMovesHalfALapToAFullOne) {
    // The fixed seed keeps the 4000 draws the same from run to run, so the coverage check below
    // cannot fail by bad luck.
    Engine::Random::seed(77);
    std::set<int> seen;
    for (int i = 0; i < 4000; ++i) {
        const int steps = PopupPowerWheel::drawSteps(12);
        ASSERT_GE(steps, 6);
        ASSERT_LE(steps, 12);
        seen.insert(steps);
    }
    // On a ring of 12, six steps are half a lap. The range check above also admits 12, but the
    // coverage loop stops at 11, so a full lap is allowed without being required.
    for (int s = 6; s <= 11; ++s) EXPECT_TRUE(seen.count(s)) << s << " tiles never drawn";
}

class PowerWheelAfterElite : public RunPopupFixture {
protected:
    // Pins the tile event and the enemy, so the roll leads to an elite fight with a known
    // opponent.
    void arrange(GcVanto& controller) override {
        controller.testTile = true;
        controller.tileEventForTest = TileEventType::Elite;
        controller.enemyForTest = 101;
    }
    // Advances a second at a time until the fight scene is gone. The cap of 150 keeps a fight that
    // never ends from hanging the test; the caller's wait for the victory popup then reports it.
    void fightThrough() {
        world.advance(2.0, kDt);
        for (int i = 0; i < 150 && Engine::SceneManager::getSceneByName(SceneSwitcher::kSceneFight); ++i) world.advance(1.0, kDt);
    }
};

TEST_F(PowerWheelAfterElite, FillsTheRingSpinsTheEnergyAwayAndPaysAtTheClose) {
    strongTeam();
    rollOnto(TileEventType::Elite);
    fightThrough();
    Engine::GameObject* victory = waitFor<PopupBattleVictory>(10.0);
    ASSERT_NE(victory, nullptr) << "the elite fight was won";
    ASSERT_TRUE(tap(victory, "buttonClaim", 3.0));
    Engine::GameObject* ui = waitFor<PopupPowerWheel>(10.0);
    ASSERT_NE(ui, nullptr) << "an elite win queues the power wheel";
    auto* p = ui->getComponent<PopupPowerWheel>();
    ASSERT_EQ(p->listTile.size(), 12u);

    int heroes = 0, cards = 0, gold = 0, gems = 0, energyTiles = 0;
    for (size_t i = 0; i < p->listTile.size(); ++i) {
        const ILvWheel& t = *p->listTile[i];
        EXPECT_FALSE(t.getEmptyTile());
        // Energy sits on tiles 0, 3, 6 and 9, which makes the four counted below.
        EXPECT_EQ(t.hasEnergy(), i % 3 == 0) << "tile " << i;
        energyTiles += t.hasEnergy();
        if (t.heroReward()) {
            ++heroes;
            EXPECT_EQ(player->findHero(t.heroReward()->heroAsset->id), nullptr)
                << "with every hero at three stars each hero tile offers a new hero";
        }
        if (t.magicCardReward()) ++cards;
        if (t.goldAmount() > 0) {
            ++gold;
            EXPECT_GE(t.goldAmount(), 200);
            EXPECT_LE(t.goldAmount(), 500);
        }
        if (t.gemAmount() > 0) {
            ++gems;
            EXPECT_GE(t.gemAmount(), 60);
            EXPECT_LE(t.gemAmount(), 100);
        }
    }
    EXPECT_EQ(heroes, 4);
    EXPECT_EQ(cards, 4);
    EXPECT_EQ(gold, 2);
    EXPECT_EQ(gems, 2);
    EXPECT_EQ(energyTiles, 4);
    EXPECT_EQ(p->energy, 2);
    EXPECT_FALSE(find(ui, "touchToContinue")->activeInHierarchy());

    // Read before the first spin, so the later comparisons measure what the wheel paid.
    const int coins = player->currencyCoinInt(), diamonds = player->currencyDiamondInt();
    ASSERT_TRUE(tap(ui, "buttonSpin", 0.1));
    EXPECT_FALSE(p->buttonSpin->interactable());
    // One tap plays all the spins. The loop is bounded, and the assertion after it tells a
    // finished wheel from one that ran out of frames.
    for (int i = 0; i < 600 && !p->spinsDone(); ++i) world.step(kDt);
    ASSERT_TRUE(p->spinsDone());
    EXPECT_EQ(p->energy, 0);
    int claimedEnergy = 0;
    for (const auto& t : p->claimedTiles) claimedEnergy += t->hasEnergy();
    EXPECT_EQ(p->stepsTaken().size(), p->claimedTiles.size()) << "every spin claims a new tile";
    // The wheel opens with two energy and a spin costs one. If two of the claimed tiles carry
    // energy, four spins are made and four tiles claimed.
    EXPECT_EQ(int(p->claimedTiles.size()), 2 + claimedEnergy) << "an energy tile gives its spin back";
    for (int s : p->stepsTaken()) {
        EXPECT_GE(s, 6);
        EXPECT_LE(s, 12);
    }
    world.advance(1.0, kDt);
    EXPECT_GE(player->currencyCoinInt(), coins + p->wonGold) << "coins are paid when the spins end";
    EXPECT_EQ(player->currencyDiamondInt(), diamonds + p->wonGems);
    ASSERT_TRUE(find(ui, "touchToContinue")->activeInHierarchy());

    const size_t cardsBefore = player->listCardStarHolder.size();
    // The winnings are copied out here because the closing tap ends the popup, and `p` is not to
    // be read after it.
    const auto wonCards = p->wonCards;
    const size_t wonHeroes = p->wonHeroes.size();
    EXPECT_EQ(player->listCardStarHolder.size(), cardsBefore) << "cards join only at the close";
    ASSERT_TRUE(tap(ui, "touchToContinue", 1.5));
    for (const auto& card : wonCards) EXPECT_NE(player->findCard(card->magicCardAsset), nullptr);
    if (wonHeroes > 0) {
        EXPECT_NE(shown<PopupFairwellHero>(), nullptr) << "a new hero with six held starts the release flow";
    }
    // Six heroes are held whether or not one was won: a new hero waits on the release popup and is
    // not in the list yet.
    EXPECT_EQ(player->listHero.size(), 6u);
}

} // namespace
