#include <gtest/gtest.h>

#include "AssetData/PersistenceAsset.h"
#include "Game/Accessories/HeroMapController.h"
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

constexpr float kDt = 0.05f;

class FrameOf : public IEventListener<RollDiceComplete> {
public:
    FrameOf() { EventBus::AddListener<RollDiceComplete>(this); }
    ~FrameOf() override { EventBus::RemoveListener<RollDiceComplete>(this); }
    void OnEvent(RollDiceComplete) override { frames.push_back(Engine::Time::frameIndex()); }
    std::vector<int64_t> frames;
};

class GameCoreBoardTurn : public ::testing::Test {
protected:
    void SetUp() override {
        world.create("Startup")->addComponent<InitScript>();
        world.step(kDt);
        world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
        registerGameScenes();
        BattleSession::setStageId(1);
        BattleSession::setTimeScale(1.f);
        SceneManager::loadScene(SceneSwitcher::kSceneBattle);
        for (int i = 0; i < 80 && !(GcVanto::instance() && GcVanto::instance()->time() > 0); ++i) world.step(kDt);
        gc = GcVanto::instance();
        ASSERT_TRUE(gc && gc->stageMap());
        map = gc->stageMap();
        dice = UiRollingDice::instance();
        player = PlayerMain::instance();
        // The start popup is the first thing on screen; closing it places the token.
        world.advance(0.5, kDt);
        Engine::GameObject* start =
            CanvasGlobal::instance()->cachedPopup(CanvasGlobal::popupKey<PopupClaimHeroAtStart>());
        ASSERT_NE(start, nullptr) << "the start-heroes popup is open";
        auto* close = dynamic_cast<Engine::RectTransform*>(start->findDescendant("close")->transform());
        world.tap(close->worldRect().center());
        world.advance(1.0, kDt);
        ASSERT_NE(map->heroInMap(), nullptr) << "closing the start popup placed the token";
    }

    Engine::Vec2 diceCentre() const {
        auto* rt = dynamic_cast<Engine::RectTransform*>(dice->diceImage->transform());
        return rt->worldRect().center();
    }
    int tokenIndex() const { return map->round()->indexOf(map->heroInMap()->currentTargetTile()); }
    // Taps the die and steps until it takes taps again (or the time runs out).
    bool rollAndSettle(int value, double seconds = 20.0) {
        dice->setDiceResultManually(value);
        world.tap(diceCentre());
        for (int i = 0; i < 5 && dice->isRaycastActive(); ++i) world.step(kDt);
        if (dice->isRaycastActive()) {
            auto hit = Engine::PointerRouter::raycast(diceCentre());
            ADD_FAILURE() << "the tap did not roll the die " << diceCentre().x << "," << diceCentre().y << " hit "
                          << (hit.object ? hit.object->name() : "none");
            return false;
        }
        for (int i = 0; i < int(seconds / kDt); ++i) {
            if (closeQueuedPopup()) continue;
            if (dice->isRaycastActive() && !dice->isRolling() && !queuedPopup()) return true;
            world.step(kDt);
        }
        return false;
    }
    Popup* queuedPopup() const {
        MetaPopupQueueIngame* q = MetaPopupQueueIngame::instance();
        Popup* p = q ? q->currentPopup() : nullptr;
        return p && p->gameObject()->activeInHierarchy() ? p : nullptr;
    }
    // Taps the close button of the popup the run's queue shows, once it has opened.
    bool closeQueuedPopup() {
        Popup* p = queuedPopup();
        if (!p) return false;
        world.advance(0.4, kDt);
        Engine::GameObject* close = p->gameObject()->findDescendant("close");
        if (!close) return false;
        world.tap(dynamic_cast<Engine::RectTransform*>(close->transform())->worldRect().center());
        world.advance(0.6, kDt);
        ++closedPopups;
        return true;
    }
    int closedPopups = 0;

    TestWorld world;
    GcVanto* gc = nullptr;
    StageMap* map = nullptr;
    UiRollingDice* dice = nullptr;
    PlayerMain* player = nullptr;
};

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
    EXPECT_EQ(player->currencyCoinInt(), 500 + 170) << "the coin tile of round 1";
    EXPECT_EQ(closedPopups, 2) << "the treasure and the rescue popups";
    const size_t heroesBefore = player->listHero.size();
    world.advance(2.0, kDt); // the faded switch into the fight scene
    GcBattle* battle = GcBattle::instance();
    ASSERT_NE(battle, nullptr) << "the fight scene is loaded over the board";
    EXPECT_EQ(battle->lastEnemyId(), 0);
    EXPECT_EQ(battle->listHero.size(), heroesBefore);
    EXPECT_FALSE(battle->listEnemy.empty()) << "a minion wave";
    int seconds = 0;
    for (; seconds < 120 && SceneManager::getSceneByName(SceneSwitcher::kSceneFight); ++seconds) world.advance(1.0, kDt);
    ASSERT_EQ(player->listHero.size(), heroesBefore) << "nobody fell";
    const RHero& hero = *player->listHero.front();
    EXPECT_GT(hero.hp(), 0.f);
    EXPECT_LT(hero.hp(), hero.maxHp()) << "the hp the fight left is carried back to the board";
    EXPECT_EQ(gc->gameResult(), GameResult::None) << "a won minion fight does not end the run";
    EXPECT_EQ(SceneManager::getSceneByName(SceneSwitcher::kSceneFight), nullptr) << "the won fight hands back to the board";
}

TEST_F(GameCoreBoardTurn, ATapWhileTheDieIsOffDoesNothing) {
    dice->activeRaycatDice(false);
    Testing::EventCounter<RollDiceComplete> rolled;
    world.tap(diceCentre());
    world.steps(60, kDt);
    EXPECT_EQ(rolled.heard, 0);
    EXPECT_EQ(tokenIndex(), 0);
}

} // namespace
