/*
 * Plays whole board turns through the loaded scenes: a tap on the die, the roll, the token's hops,
 * the landed tile's event with its popup or fight, and the die taking taps again. The shared
 * fixture loads the board and claims the start heroes; its roll helper then settles a turn by
 * closing queued popups and stepping the world until the die is free. Tests place the token and
 * tile events by hand and compare coins, popup names, card slots and frame numbers. A derived
 * fixture picks another round through a hook that has to run before the board is placed.
 */
#include <gtest/gtest.h>

#include "Meta/MetaTutorialGameplay.h"
#include "engine/ui/Text.h"
#include <cstdlib>
#include "engine/store/PreferenceStore.h"

#include "AssetData/PersistenceAsset.h"
#include "Game/Accessories/HeroMapController.h"
#include "Game/Accessories/UiInGameHole.h"
#include "Game/Core/GcBattle.h"
#include "Game/Core/GcVanto.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/RHero.h"
#include "Game/Core/Round.h"
#include "Game/Core/StageMap.h"
#include "Game/Core/Tile.h"
#include "Game/Core/UiRollingDice.h"
#include "Helper/BattleSession.h"
#include "Meta/MetaPopupQueueIngame.h"
#include "Popup/PopupClaimHeroAtStart.h"
#include "Popup/PopupOrganizeItems.h"
#include "Helper/HeroRoster.h"
#include "Templates/GameScenes.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "ZorvFoundation/Utility/StartupLists.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/input/PointerRouter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/EventCounter.h"

#include <iostream>
#include <vector>

using namespace Keldo;
using Engine::SceneManager;
using Engine::Testing::TestWorld;

namespace {

// Twenty of these steps make one second of world time; the frame-exact test below brings its own
// finer step.
constexpr float kDt = 0.05f;

// Notes the frame of each RollDiceComplete from construction to destruction. It has to exist
// before the tap, and as a local of the test body it stops listening before the fixture's world is
// destroyed.
class FrameOf : public IEventListener<RollDiceComplete> {
public:
    FrameOf() { EventBus::AddListener<RollDiceComplete>(this); }
    ~FrameOf() override { EventBus::RemoveListener<RollDiceComplete>(this); }
    void OnEvent(RollDiceComplete) override { frames.push_back(Engine::Time::frameIndex()); }
    std::vector<int64_t> frames;
};

class GameCoreBoardTurn : public ::testing::Test {
protected:
    // Brings the game up in a fixed order: startup script, global canvas, scene registration,
    // session settings, then the board scene. A failed ASSERT in here makes gtest skip the test
    // body, which is why the tests use the map and its token without checking them again.
    void SetUp() override {
        world.create("Startup")->addComponent<InitScript>();
        world.step(kDt);
        world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
        registerGameScenes();
        BattleSession::setStageId(1);
        BattleSession::setTimeScale(1.f);
        Engine::PlainSettings::setInt(MetaTutorialGameplay::kTutorialName, 1); // the first-run tutorial was seen
        SceneManager::loadScene(SceneSwitcher::kSceneBoard);
        world.step(kDt);
        // The hook gets the controller right after the scene's first step. Up to 80 steps, about 4
        // s, are then allowed for the run's time to pass zero, and the controller is read again
        // afterwards rather than kept from before the wait.
        if (GcVanto* controller = GcVanto::instance()) arrange(*controller);
        for (int i = 0; i < 80 && !(GcVanto::instance() && GcVanto::instance()->time() > 0); ++i) world.step(kDt);
        gc = GcVanto::instance();
        ASSERT_TRUE(gc && gc->stageMap());
        map = gc->stageMap();
        dice = UiRollingDice::instance();
        player = PlayerMain::instance();
        // The start popup is the first thing on screen; claiming its heroes places the token.
        world.advance(4.5, kDt);
        Engine::GameObject* start =
            CanvasGlobal::instance()->cachedPopup(CanvasGlobal::popupKey<PopupClaimHeroAtStart>());
        ASSERT_NE(start, nullptr) << "the start-heroes popup is open";
        // Tapping the middle of the button's world rectangle sends the claim through the same
        // pointer path as a touch, so the button must really be on screen by now.
        auto* claim = dynamic_cast<Engine::RectTransform*>(start->findDescendant("buttonClaim")->transform());
        world.tap(claim->worldRect().center());
        world.advance(1.0, kDt);
        ASSERT_NE(map->heroInMap(), nullptr) << "claiming the start heroes placed the token";
    }

    // Test switches, set before the board is placed.
    virtual void arrange(GcVanto&) {}

    Engine::Vec2 diceCentre() const {
        auto* rt = dynamic_cast<Engine::RectTransform*>(dice->diceImage->transform());
        return rt->worldRect().center();
    }
    // Reads the tile the hero is heading for, not where its transform stands. Tests that put the
    // token back therefore set both the target tile and the position.
    int tokenIndex() const { return map->round()->indexOf(map->heroInMap()->currentTargetTile()); }
    // Taps the die and steps until it takes taps again (or the time runs out).
    bool rollAndSettle(int value, double seconds = 20.0) {
        // The face is fixed before the tap because the tap starts the roll. For a roll of 3 from
        // tile 0 the token should settle on tile 3.
        dice->setDiceResultManually(value);
        world.tap(diceCentre());
        // A die that accepted the tap stops taking further ones within five steps, 0.25 s. If it
        // is still active the tap landed elsewhere, and the failure names the object found under
        // that point.
        for (int i = 0; i < 5 && dice->isRaycastActive(); ++i) world.step(kDt);
        if (dice->isRaycastActive()) {
            auto hit = Engine::PointerRouter::raycast(diceCentre());
            ADD_FAILURE() << "the tap did not roll the die " << diceCentre().x << "," << diceCentre().y << " hit "
                          << (hit.object ? hit.object->name() : "none");
            return false;
        }
        // The limit counts passes, not world time: 20 s allows about 400 passes, but a pass that
        // closes a popup uses one of them while moving the world on by a second or more. Popups
        // come first, since a turn cannot settle behind one.
        for (int i = 0; i < int(seconds / kDt); ++i) {
            if (closeQueuedPopup()) continue;
            // All three conditions are needed: a die that takes taps while still rolling, or while
            // a popup is showing, does not yet mean a finished turn.
            if (dice->isRaycastActive() && !dice->isRolling() && !queuedPopup()) return true;
            world.step(kDt);
        }
        return false;
    }
    // Gives null when there is no queue, when the queue shows nothing, or when its current popup
    // is inactive, so callers need one test for all three.
    Popup* queuedPopup() const {
        MetaPopupQueueIngame* q = MetaPopupQueueIngame::instance();
        Popup* p = q ? q->currentPopup() : nullptr;
        return p && p->gameObject()->activeInHierarchy() ? p : nullptr;
    }
    // Taps the close button of the popup the run's queue shows, once it has opened.
    bool closeQueuedPopup() {
        Popup* p = queuedPopup();
        if (!p) return false;
        // The name is copied before any tap, so recording it at the end does not depend on the
        // popup object still being there.
        const std::string name = p->gameObject()->name();
        world.advance(0.4, kDt);
        // The queue is asked again after the 0.4 s opening time, because the popup may have closed
        // itself meanwhile; the buttons are then searched in whatever is showing now.
        p = queuedPopup();
        if (!p) return false;
        // Returns false without tapping when the id is absent or inactive. The chain below relies
        // on this: its conditions do the tapping, the first button found picks the branch, and
        // later ids are not tried.
        auto tapId = [&](const char* id) {
            Engine::GameObject* g = p->gameObject()->findDescendant(id);
            if (!g || !g->activeInHierarchy()) return false;
            world.tap(dynamic_cast<Engine::RectTransform*>(g->transform())->worldRect().center());
            return true;
        };
        // The rescue is left after its cut, the dig closes after its dig.
        if (tapId("buttonCut")) {
            // The cut has to play out before buttonClose can be tapped; if that button is not
            // there after 5 s, the popup does not count as closed.
            world.advance(5.0, kDt);
            if (!tapId("buttonClose")) return false;
        } else if (tapId("buttonInvistigate")) {
            world.advance(2.5, kDt);
        } else if (tapId("buttonSpin")) {
            // The power wheel spins its energy away, then a touch leaves it.
            world.advance(15.0, kDt);
            // What the wheel says it paid, in the player's words ("+N gold ...").
            if (Engine::GameObject* won = p->gameObject()->findDescendant("textWon"))
                if (auto* text = won->getComponent<Engine::Text>()) wheelGold = std::atoi(text->text().c_str() + 1);
            // Leaving the wheel needs this second tap. A false here keeps the popup out of both
            // the count and the name list.
            if (!tapId("touchToContinue")) return false;
        } else if (!tapId("close") && !tapId("buttonClaim") && !tapId("buttonClose")) {
            // A popup with none of the known buttons is reported as not closed, which ends the
            // callers' while loops instead of spinning on it.
            return false;
        }
        // Time for the popup to go away and for the queue to bring up its next one, so that the
        // next call sees the new state. The popup is counted after that.
        world.advance(0.6, kDt);
        ++closedPopups;
        closedNames.push_back(name);
        return true;
    }
    int closedPopups = 0;
    // Read from the second character of the wheel's text, so "+250 gold" gives 250, and text
    // without a digit there gives 0. The -1 stays until a wheel's text has been read, which lets a
    // test tell an unspun wheel from one that paid no gold.
    int wheelGold = -1; // the gold the last power wheel showed as won
    // A full team of three-star heroes, strong enough for the elite and boss fights.
    void fullTeam() {
        // Takes the first six heroes of the asset list, or fewer if the list is shorter, at three
        // stars and on top of those claimed at the start. Popups queued by adding them are closed
        // before returning, so the next tap reaches the die.
        const auto& heroes = PersistenceAsset::instance().listHero;
        for (size_t i = 0; i < 6 && i < heroes.size(); ++i) {
            auto h = std::make_shared<RHero>();
            h->setData(player, &heroes[i], 3);
            player->checkToAddToListHero(h, false);
        }
        while (closeQueuedPopup()) {}
    }
    // Filled in closing order beside closedPopups. The table test clears this list for each row,
    // while the counter keeps running.
    std::vector<std::string> closedNames;

    TestWorld world;
    // Non-owning pointers filled in by SetUp; they are of use only while the world above lives.
    GcVanto* gc = nullptr;
    StageMap* map = nullptr;
    UiRollingDice* dice = nullptr;
    PlayerMain* player = nullptr;
};

// The rolls add up on the ring: 0+3=3, 3+1=4, 4+3=7 and 7+6=13. Since the token stays within its
// first lap, the reached-tile count equals the tile index after each roll.
TEST_F(GameCoreBoardTurn, StageOneFirstRoundStopsOnTreasureRescueCoinAndMinion) {
    ASSERT_EQ(tokenIndex(), 0);
    EXPECT_EQ(player->currencyCoinInt(), 500) << "the start coins";
    struct Step {
        int roll;
        int index;
        TileEventType kind;
    };
    for (const Step& s : {Step{3, 3, TileEventType::Treasure1}, Step{1, 4, TileEventType::Rescue},
                          Step{3, 7, TileEventType::Coin}, Step{6, 13, TileEventType::Minion}}) {
        SCOPED_TRACE(s.roll);
        ASSERT_TRUE(rollAndSettle(s.roll));
        EXPECT_EQ(tokenIndex(), s.index);
        EXPECT_EQ(map->round()->tileAt(s.index)->tileEvent(), s.kind);
        EXPECT_EQ(map->reachedTileInRoundCur(), s.index);
    }
    EXPECT_EQ(player->currencyCoinInt(), 500 + 170 + 170) << "the treasure and the coin tile of round 1";
    EXPECT_EQ(closedPopups, 1) << "the rescue popup; the treasure closes itself";
    // The team size is taken before the fight, so it can be compared both with the heroes put into
    // battle and with those still on the board afterwards.
    const size_t heroesBefore = player->listHero.size();
    world.advance(2.0, kDt); // the faded switch into the fight scene
    GcBattle* battle = GcBattle::instance();
    ASSERT_NE(battle, nullptr) << "the fight scene is loaded over the board";
    EXPECT_EQ(battle->lastEnemyId(), 0);
    EXPECT_EQ(battle->listHero.size(), heroesBefore);
    EXPECT_FALSE(battle->listEnemy.empty()) << "a minion wave";
    int seconds = 0;
    // Advances a second at a time until the fight scene is unloaded, giving up after 120 s; the
    // last check of the test then reports a fight that never ended.
    for (; seconds < 120 && SceneManager::getSceneByName(SceneSwitcher::kSceneFight); ++seconds) world.advance(1.0, kDt);
    ASSERT_EQ(player->listHero.size(), heroesBefore) << "nobody fell";
    // One wounded hero is enough. If the fight's results were dropped on the way back, everyone
    // would stand at full hp and this would stay false.
    bool hurt = false;
    for (const auto& hero : player->listHero) {
        EXPECT_GT(hero->hp(), 0.f);
        hurt = hurt || hero->hp() < hero->maxHp();
    }
    EXPECT_TRUE(hurt) << "the hp the fight left is carried back to the board";
    EXPECT_EQ(gc->gameResult(), GameResult::None) << "a won minion fight does not end the run";
    EXPECT_EQ(SceneManager::getSceneByName(SceneSwitcher::kSceneFight), nullptr) << "the won fight hands back to the board";
}

// One roll of 2 stepped at 1/64 s, so every delay is a whole or known share of frames: the jump
// of 0.9 engine s (57.6 frames, counted from the tap's frame), 0.1 game s to RollDiceComplete (6.4 ticks, done at the first
// tick strictly past it), the board's 0.25 game s (16 ticks, done at the 17th), a hop of 0.15 s
// (9.6 frames) and the last of 0.33 s (21.12 frames), then the tile event and the die back.
TEST_F(GameCoreBoardTurn, AWholeTurnKeepsEveryDelayToTheFrame) {
    // A power of two is exact in binary floating point, so adding up steps brings no rounding
    // error and the tick counts below can be compared for equality.
    constexpr float dt = 1.f / 64.f;
    Tile* first = map->round()->tileAt(0);
    Tile* one = map->round()->tileAt(1);
    Tile* two = map->round()->tileAt(2);
    // Target tile and position are both put on tile 0, so the hops start from a known place and
    // end exactly on the positions compared in the loop.
    map->heroInMap()->setTargetTile(first);
    map->heroInMap()->transform()->setPosition(first->transform()->position());
    // Neither the tile passed nor the tile landed on has an event, so nothing but the turn's own
    // delays lies between the tap and the die's return.
    one->setAndLoadEvent(TileEventType::None);
    two->setAndLoadEvent(TileEventType::None);
    FrameOf rolled;
    std::vector<int64_t> shownAt;
    // A local class cannot use the function's automatic variables, so the vector comes in by
    // pointer. It is declared before the listener and therefore outlives it.
    struct Shown : IEventListener<OnPreShowingTileEvent> {
        std::vector<int64_t>* frames;
        explicit Shown(std::vector<int64_t>* f) : frames(f) { EventBus::AddListener<OnPreShowingTileEvent>(this); }
        ~Shown() override { EventBus::RemoveListener<OnPreShowingTileEvent>(this); }
        void OnEvent(OnPreShowingTileEvent) override { frames->push_back(Engine::Time::frameIndex()); }
    } shown(&shownAt);

    dice->setDiceResultManually(2);
    world.tap(diceCentre());
    // Each mark holds -1 until its condition is first seen and is not changed afterwards. The
    // expected gaps add up to 57+7+17+10+22 = 113 frames from the roll's start, well inside the
    // loop's 400.
    int64_t rollStart = -1, faceShown = -1, hopsQueued = -1, atOne = -1, atTwo = -1, dieBack = -1;
    const int reachedBefore = map->reachedTileInRoundCur();
    for (int i = 0; i < 400 && dieBack < 0; ++i) {
        world.step(dt);
        const int64_t f = Engine::Time::frameIndex();
        const Engine::Vec3 at = map->heroInMap()->transform()->position();
        if (rollStart < 0 && dice->isRolling()) rollStart = f;
        if (rollStart >= 0 && faceShown < 0 && !dice->isRolling()) faceShown = f;
        if (hopsQueued < 0 && map->heroInMap()->isMoving()) hopsQueued = f;
        // Compared exactly, not within a tolerance: a hop has to finish on the tile's own
        // position, and a frame in mid-hop must not match.
        if (atOne < 0 && at == one->transform()->position()) atOne = f;
        if (atTwo < 0 && at == two->transform()->position()) atTwo = f;
        // The die also takes taps before it is rolled, so its return counts only once the face has
        // been shown.
        if (faceShown >= 0 && dice->isRaycastActive()) dieBack = f;
    }
    ASSERT_GE(rollStart, 0) << "the tap rolled the die";
    // The jump needs 57.6 ticks and so ends on the 58th. The frame of the tap is the first of
    // these, which leaves a difference of 57.
    EXPECT_EQ(faceShown - rollStart, 57) << "the tap's own frame is the jump's first 1/64 s";
    ASSERT_EQ(rolled.frames.size(), 1u);
    EXPECT_EQ(rolled.frames[0] - faceShown, 7);
    EXPECT_EQ(hopsQueued - rolled.frames[0], 17);
    EXPECT_EQ(map->reachedTileInRoundCur() - reachedBefore, 2);
    EXPECT_EQ(atOne - hopsQueued, 10);
    EXPECT_EQ(atTwo - atOne, 22);
    ASSERT_EQ(shownAt.size(), 1u);
    EXPECT_EQ(shownAt[0], atTwo) << "the tile event runs as the token lands";
    EXPECT_EQ(dieBack, atTwo) << "a tile without an event gives the die back at once";
    EXPECT_EQ(tokenIndex(), 2);
    EXPECT_EQ(dice->rollCount(), 1);
}

// Sixty steps are 3 s, much longer than the 0.9 s jump and the 0.1 s wait after it, so a roll
// started by mistake would be heard before the checks.
TEST_F(GameCoreBoardTurn, ATapWhileTheDieIsOffDoesNothing) {
    dice->activeRaycatDice(false);
    Testing::EventCounter<RollDiceComplete> rolled;
    world.tap(diceCentre());
    world.steps(60, kDt);
    EXPECT_EQ(rolled.heard, 0);
    EXPECT_EQ(tokenIndex(), 0);
}

// Each kind on the tile after the token's; one roll onto it, and the turn must end with the die
// back (fights are won by the fight controller as it stands).
TEST_F(GameCoreBoardTurn, EveryTileEventEndsItsTurnWithTheDieBack) {
    // Here coins is the exact gain when zero or more. With -1 the gain must be a multiple of 170,
    // such as 0, 170 or 340, because some draws pay diamonds; with -2 it must be 80 plus the gold
    // the wheel showed.
    struct Row {
        TileEventType kind;
        const char* popup; // the popup the player closes, or ""
        int coins;
        bool fight;
    };
    // The rows share one run, so coins, cards and hero hp carry over from row to row. That is why
    // coins are compared as a difference from the row's start.
    const Row rows[] = {
        {TileEventType::None, "", 0, false},
        {TileEventType::Coin, "", 170, false},
        {TileEventType::Coin2, "", 340, false},
        {TileEventType::Village, "PopupVillage", 510, false},
        {TileEventType::Barrack, "PopupMercenaryCamp", 0, false},
        {TileEventType::MagicShop, "PopupMagicCardShop", 0, false},
        {TileEventType::Treasure1, "", 170, false},
        {TileEventType::Crock, "", 0, false},
        {TileEventType::Rescue, "PopupRescue", 0, false},
        {TileEventType::Health, "PopupHealth", 0, false},
        {TileEventType::Minion, "", 80, true},
        {TileEventType::Elite, "", -2, true}, // the victory's 80, then the power wheel's gold
        {TileEventType::Boss, "", 0, false},
        {TileEventType::Fortune, "PopupStatueOfFortune", 0, false},
        {TileEventType::GoldenRoulette, "PopupGoldenRoulette", 0, false},
        {TileEventType::Treasure2, "", -1, false},
        {TileEventType::TowerClimbing, "PopupTowerClimbing", 0, false},
        {TileEventType::Sacrifice, "PopupBattleBossWorld", 0, false},
    };
    fullTeam();
    Tile* first = map->round()->tileAt(0);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(enumName(row.kind)));
        // The token goes back to tile 0 in target and position, and tile 1 gets the row's event,
        // so one roll of 1 lands on it whatever the row before did.
        map->heroInMap()->setTargetTile(first);
        map->heroInMap()->transform()->setPosition(first->transform()->position());
        map->round()->tileAt(1)->setAndLoadEvent(row.kind);
        closedNames.clear();
        world.clearLog();
        const int coins = player->currencyCoinInt();
        // A fight row may need far more passes before the die is free, hence the larger limit.
        ASSERT_TRUE(rollAndSettle(1, row.fight ? 150.0 : 20.0));
        world.advance(3.0, kDt);
        const bool fought = row.fight;
        // The 3 s before this let a fight scene come up if one is due. Rows without a fight leave
        // the loop at once, the others wait up to 120 s for the scene to go.
        for (int i = 0; i < 120 && SceneManager::getSceneByName(SceneSwitcher::kSceneFight); ++i) world.advance(1.0, kDt);
        while (closeQueuedPopup()) {}
        if (fought) {
            world.advance(3.0, kDt); // the victory's reward fly-ins, then the tile completes
            while (closeQueuedPopup()) {}
        }
        EXPECT_TRUE(dice->isRaycastActive());
        EXPECT_EQ(tokenIndex(), 1);
        if (row.coins == -2) {
            // The wheel's cells are drawn: it may land on gems only. Whatever gold it shows is paid.
            ASSERT_GE(wheelGold, 0) << "the power wheel was spun";
            // A wheel showing "+300 gold" must raise the coins by 80+300 = 380. With 0 gold the
            // gain is the victory's 80 alone and the range check below is skipped.
            EXPECT_EQ(player->currencyCoinInt() - coins, 80 + wheelGold);
            if (wheelGold > 0) {
                EXPECT_GE(player->currencyCoinInt() - coins, 80 + 200);
                EXPECT_LE(player->currencyCoinInt() - coins, 80 + 500);
            }
        } else if (row.coins >= 0)
            EXPECT_EQ(player->currencyCoinInt() - coins, row.coins);
        else
            EXPECT_EQ((player->currencyCoinInt() - coins) % 170, 0) << "three draws of coins or diamonds";
        // Only the first name is checked, because a won fight can be followed by further popups,
        // such as the power wheel after an elite.
        if (row.fight) {
            ASSERT_FALSE(closedNames.empty());
            EXPECT_NE(closedNames[0].find("PopupBattleVictory"), std::string::npos) << closedNames[0];
        } else if (*row.popup) {
            // A popup that keeps taps off for a moment (the village's gift) may take a second tap.
            ASSERT_FALSE(closedNames.empty());
            for (const std::string& name : closedNames) EXPECT_NE(name.find(row.popup), std::string::npos) << name;
        } else {
            EXPECT_TRUE(closedNames.empty());
        }
        EXPECT_EQ(gc->gameResult(), GameResult::None) << "the fight was won";
    }
}

TEST_F(GameCoreBoardTurn, CrockGivesABonusCardNotHeldAndCompletesWhenAllAreHeld) {
    Tile* first = map->round()->tileAt(0);
    UiInGameHole* hole = UiInGameHole::instance();
    ASSERT_NE(hole, nullptr);
    // Puts the token back on tile 0, makes tile 1 a crock and plays the turn to its end. It suits
    // cases where the turn can finish without a choice by the player.
    auto crock = [&] {
        map->heroInMap()->setTargetTile(first);
        map->heroInMap()->transform()->setPosition(first->transform()->position());
        map->round()->tileAt(1)->setAndLoadEvent(TileEventType::Crock);
        return rollAndSettle(1);
    };
    ASSERT_TRUE(crock());
    world.advance(2.0, kDt);
    int held = 0;
    for (const auto& slot : hole->listHoleItem) held += slot->isEmpty() ? 0 : 1;
    EXPECT_EQ(held, 1);
    // A full row: the organise popup decides, and nothing held is replaced meanwhile.
    const auto& cards = PersistenceAsset::instance().listBonusCardAsset;
    // Overwrites the row with the first cards of the list, one different card per slot, which also
    // replaces the one just won.
    for (size_t i = 0; i < hole->listHoleItem.size(); ++i) hole->listHoleItem[i]->setData(&cards[i]);
    std::vector<const BonusCardAsset*> before;
    for (const auto& slot : hole->listHoleItem) before.push_back(slot->bonusCardAsset());
    // The steps of crock() are repeated without rollAndSettle, which would wait for the die and
    // might close a popup on the way. Here the turn has to stay open so that the waiting state can
    // be checked.
    map->heroInMap()->setTargetTile(first);
    map->heroInMap()->transform()->setPosition(first->transform()->position());
    map->round()->tileAt(1)->setAndLoadEvent(TileEventType::Crock);
    dice->setDiceResultManually(1);
    world.tap(diceCentre());
    world.advance(3.0, kDt);
    Engine::GameObject* organise = CanvasGlobal::instance()->cachedPopup(CanvasGlobal::popupKey<PopupOrganizeItems>());
    ASSERT_TRUE(organise && organise->activeInHierarchy()) << "the organise popup is open";
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(hole->listHoleItem[i]->bonusCardAsset(), before[i]);
    EXPECT_FALSE(dice->isRaycastActive()) << "the turn waits for the player's choice";
    world.tap(dynamic_cast<Engine::RectTransform*>(organise->findDescendant("close")->transform())->worldRect().center());
    world.advance(1.0, kDt);
    EXPECT_TRUE(dice->isRaycastActive());

    // Every kind held: the tile says so and completes.
    for (size_t i = hole->listHoleItem.size(); i < cards.size(); ++i) {
        auto* extra = world.create("ExtraSlot")->addComponent<IlvHoleItem>();
        hole->listHoleItem.push_back(Engine::Ref<IlvHoleItem>(extra));
    }
    for (size_t i = 0; i < cards.size(); ++i) hole->listHoleItem[i]->setData(&cards[i]);
    ASSERT_TRUE(crock());
    ASSERT_TRUE(CanvasGlobal::instance()->lastToast().has_value());
    EXPECT_NE(CanvasGlobal::instance()->lastToast()->message.find("already held"), std::string::npos);
}

// Reuses the whole set-up but chooses map 1 and round 4 through the hook. The values must be in
// place before the board is placed, since a test body would set them too late.
class GameCoreBossRound : public GameCoreBoardTurn {
protected:
    void arrange(GcVanto& controller) override {
        controller.testMap = true;
        controller.mapForTest = 1;
        controller.roundForTest = 4;
    }
};

TEST_F(GameCoreBossRound, FifteenRollsThenTheBrokenBoardAndTheBossFightEndTheRun) {
    ASSERT_TRUE(map->round()->roundBoos());
    EXPECT_EQ(gc->roundForTest, -4) << "the test round acts once";
    fullTeam();
    Testing::EventCounter<OnPreShowingTileEvent> shown;
    // Rolls of 1 visit tiles 1 to 14 in turn, and each landing raises one event. Popups are closed
    // after every roll so that the next tap reaches the die.
    for (int roll = 1; roll <= 14; ++roll) {
        SCOPED_TRACE(roll);
        ASSERT_TRUE(rollAndSettle(1));
        world.advance(roll == 14 ? 1.0 : 3.0, kDt); // the last one taps while a fight may still be on
        while (closeQueuedPopup()) {}
        EXPECT_EQ(dice->rollCount(), roll);
    }
    EXPECT_EQ(shown.heard, 14);
    EXPECT_EQ(tokenIndex(), 14) << "one tile a roll around the ring";
    // Tapped directly, without rollAndSettle: this roll leads into the boss fight, so the die is
    // not expected back. From 14, three hops give 15, 0 and 1, which makes a ring of 16 tiles.
    dice->setDiceResultManually(3);
    world.tap(diceCentre());
    world.advance(12.0, kDt);
    while (closeQueuedPopup()) {}
    EXPECT_EQ(shown.heard, 14) << "the fifteenth roll runs no tile event";
    EXPECT_EQ(tokenIndex(), 1) << "it still goes round the ring: 15, 0, 1";
    EXPECT_TRUE(map->round()->tileAt(0)->tileBroken->activeSelf()) << "the board broke";
    // Waits up to 150 s for a result. Victory and defeat both pass, as the check asks only that
    // the run has ended.
    for (int i = 0; i < 150 && gc->gameResult() == GameResult::None; ++i) world.advance(1.0, kDt);
    EXPECT_NE(gc->gameResult(), GameResult::None) << "the last round's boss fight ends the run with its result";
}

} // namespace
