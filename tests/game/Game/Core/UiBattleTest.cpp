/*
 * Plays fights through the shared fixture and compares the battle screen with the fight behind it:
 * the countdown, the two health bars and the hero cards. A case sets the heroes, starts the fight,
 * then either lets time pass undecided or lands single measured hits. Characters are kept
 * invincible in between so that the health numbers come from those hits alone. The bars depend on
 * order: their totals are recorded about a second into the fight, from the health left at that
 * moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "Game/Accessories/DamageCalc.h"
#include "Game/Core/ILvHeroCardBattle.h"
#include "Helper/HeroRoster.h"
#include "ZorvFoundation/Ui/CanvasLocalBattle.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/game/Game/Core/FightFixture.h"

namespace Keldo {
namespace {

using Testing::FightFixture;

class GameCoreUiBattle : public FightFixture {
protected:
    std::string durationText() const { return hud->textDuration->text(); }
    // A hit of `damage` on the hero fighter, or on the enemy, while everyone else stays unhurt.
    void hit(Character* target, double damage) {
        // Invincibility is lifted for this one hit and switched on afterwards whatever it was
        // before, so a target leaves here protected.
        target->setInvincible(false);
        target->takeDamage(nullptr, DamageCalc::make(damage, ElementType::None));
        target->setInvincible(true);
    }
    // The index must lie inside the battle's hero list; it is not checked here.
    HeroBattleToon* heroFighter(size_t i) const { return battle->listHero[i]->heroBattleToon(); }
};

// The limit is 120 game seconds, counted at the game speed.
class GameCoreUiBattleLimit : public GameCoreUiBattle, public ::testing::WithParamInterface<float> {};

TEST_P(GameCoreUiBattleLimit, AnUndecidedFightEndsTheRunAsLostWhenTheCountdownRunsOut) {
    const float speed = GetParam();
    setHeroes(2, 1);
    startFight(101);
    makeEveryoneInvincible();
    BattleSession::setTimeScale(speed);
    // Read after the start, when a few frames have already gone by, so the expected duration below
    // is worked out from this value and not from 120.
    const float left = hud->durationLeft();
    EXPECT_GT(left, 119.8f) << "the countdown starts at 120 with the fight";
    double engineSeconds = 0;
    std::string lastNumber;
    bool negative = false;
    // The cap of 130 engine seconds makes a countdown that never ends fail the checks below
    // instead of looping for ever.
    while (gc->gameResult() == GameResult::None && engineSeconds < 130) {
        advanceUndecided(kDt);
        engineSeconds += kDt;
        const std::string shown = durationText();
        if (shown != UiBattle::kClosingText) lastNumber = shown;
        // The flag stays set once a negative number was seen. The closing text is left out because
        // it is no number, whatever character it starts with.
        negative = negative || (!shown.empty() && shown[0] == '-' && shown != UiBattle::kClosingText);
    }
    EXPECT_EQ(gc->gameResult(), GameResult::Lose);
    EXPECT_NEAR(engineSeconds, left / speed, 2 * kDt) << "at speed 2, 60 s of engine time";
    EXPECT_EQ(lastNumber, "1") << "the last second shows 1";
    EXPECT_FALSE(negative);
    EXPECT_EQ(durationText(), UiBattle::kClosingText);
}

INSTANTIATE_TEST_SUITE_P(Speeds, GameCoreUiBattleLimit, ::testing::Values(1.f, 2.f));

TEST_F(GameCoreUiBattle, PausingTheRunHoldsTheCountdown) {
    setHeroes(2, 1);
    startFight(101);
    advanceUndecided(2.0);
    const float before = hud->durationLeft();
    gc->pause();
    // The engine keeps running for 30 s here, so a countdown tied to engine time instead of the
    // run would show.
    advanceUndecided(30.0);
    EXPECT_FLOAT_EQ(hud->durationLeft(), before);
    gc->resume();
    advanceUndecided(1.0);
    EXPECT_NEAR(hud->durationLeft(), before - 1.f, 2 * kDt);
    // The number is rounded up: 116.3 s left reads 117, which is also why the last second shows 1
    // and not 0.
    EXPECT_EQ(durationText(), std::to_string(int(std::ceil(hud->durationLeft()))));
}

TEST_F(GameCoreUiBattle, AFightDecidedBeforeTheLimitStopsTheCountdownAndTheRunGoesOn) {
    setHeroes(2, 1);
    startFight(101);
    // About 20 s of the 120 remain when the enemy falls. The 30 s advanced further down pass the
    // old limit, so a countdown still running would turn the run into a loss.
    advanceUndecided(100.0);
    Enemy* main = battle->mainEnemy();
    ASSERT_NE(main, nullptr);
    hit(main, 1e9);
    for (int i = 0; i < 100 && !battle->isEnd(); ++i) world.step(kDt);
    ASSERT_TRUE(battle->isEnd());
    // One more frame lets the screen notice that the fight has ended.
    world.step(kDt);
    EXPECT_EQ(durationText(), UiBattle::kClosingText);
    EXPECT_GT(hud->durationLeft(), 0.f);
    world.advance(30.0, kDt);
    EXPECT_EQ(gc->gameResult(), GameResult::None) << "a won fight does not end the run";
    EXPECT_EQ(Engine::SceneManager::getSceneByName(SceneSwitcher::kSceneFight), nullptr) << "it went back to the board";
}

TEST_F(GameCoreUiBattle, TheBarsShowSharesOfTheTotalsRecordedAfterOneSecond) {
    setHeroes(2, 1, 305.f);
    startFight(101);
    makeEveryoneInvincible();
    ASSERT_FALSE(hud->totalsKnown());
    // A hit before the totals exist leaves both bars full, with no number made of a division by 0.
    hit(heroFighter(0), 10);
    hit(battle->mainEnemy(), 10);
    EXPECT_FLOAT_EQ(hud->barHero->value(), 1.f);
    EXPECT_FLOAT_EQ(hud->barEnemy->value(), 1.f);
    EXPECT_EQ(hud->textHpHero->text(), "");
    EXPECT_EQ(hud->textHpEnemy->text(), "");

    advanceUndecided(1.2);
    ASSERT_TRUE(hud->totalsKnown());
    // Two heroes with 305 each make 610, and the early hit took 10, so the total is the health
    // left when it was recorded and not the maximum.
    EXPECT_FLOAT_EQ(hud->maxHpHero(), 600.f);
    Enemy* main = battle->mainEnemy();
    const float enemyTotal = main->hp();
    EXPECT_FLOAT_EQ(hud->maxHpEnemy(), enemyTotal) << "the main enemy alone, not its minions";
    EXPECT_EQ(hud->textHpHero->text(), "600");
    EXPECT_FLOAT_EQ(hud->barHero->value(), 1.f);

    // 600 - 150 = 450, a share of 0.75.
    hit(heroFighter(1), 150);
    EXPECT_FLOAT_EQ(hud->barHero->value(), 0.75f);
    EXPECT_EQ(hud->textHpHero->text(), "450");
    // Rounding the quarter down takes slightly less than 25 %, so the bar may stand a little above
    // 0.75; hence the limit of 0.76.
    hit(main, std::floor(enemyTotal / 4));
    EXPECT_FLOAT_EQ(hud->barEnemy->value(), main->hp() / enemyTotal);
    EXPECT_LT(hud->barEnemy->value(), 0.76f);
    // Heals show at the next hit only; the totals never change.
    battle->listHero[1]->updateHp(150);
    EXPECT_EQ(hud->textHpHero->text(), "450");
    // A hit of 0 changes no health but makes the screen read it again, and the 150 healed bring
    // 450 back to 600.
    hit(heroFighter(0), 0);
    EXPECT_FLOAT_EQ(hud->maxHpHero(), 600.f);
    EXPECT_EQ(hud->textHpHero->text(), "600");
}

TEST_F(GameCoreUiBattle, HeroCardsShowTheirHeroesAndFollowTheFight) {
    setHeroes(3, 2, 300.f);
    startFight(101);
    makeEveryoneInvincible();
    auto* cards = CanvasLocalBattle::instance()->uiBattle.get();
    ASSERT_NE(cards, nullptr);
    ASSERT_EQ(cards->listHeroCardBattle.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        ILvHeroCardBattle* card = cards->listHeroCardBattle[i].get();
        // The screen has six cards whatever the team size; with three heroes, cards 0 to 2 are
        // filled and 3 to 5 stay covered.
        const bool held = i < battle->listHero.size();
        EXPECT_EQ(card->black->activeSelf(), !held) << "an empty card keeps its dark cover";
        EXPECT_EQ(card->hero(), held ? battle->listHero[i].get() : nullptr);
        if (!held) continue;
        EXPECT_EQ(card->textPower->text(), std::to_string(HeroRoster::calculateHeroPower(*battle->listHero[i])));
        for (size_t s = 0; s < card->listStar.size(); ++s) EXPECT_EQ(card->listStar[s]->gameObject()->activeSelf(), s < 2);
        EXPECT_EQ(card->preview->sprite(), battle->listHero[i]->heroAsset->preview);
    }
    ILvHeroCardBattle* first = cards->listHeroCardBattle[0].get();
    HeroBattleToon* fighter = heroFighter(0);
    const RHero& hero = *battle->listHero[0];
    hit(fighter, hero.maxHp() / 2);
    advanceUndecided(kDt);
    EXPECT_FLOAT_EQ(first->hp->value(), hero.hpPercent());
    // The charge bar follows the skill charge tick by tick (read before or after the
    // fighter's own tick of the same frame).
    const float oneTick = kDt / fighter->skillCooldown();
    for (int i = 0; i < 5; ++i) {
        advanceUndecided(0.5);
        EXPECT_NEAR(first->cd->value(), std::min(1.f, fighter->skillTimePercent()), oneTick * 1.01f);
    }
    // Without this the loop above would also pass with both values stuck at 0.
    EXPECT_GT(first->cd->value(), 0.f);
}

} // namespace
} // namespace Keldo
