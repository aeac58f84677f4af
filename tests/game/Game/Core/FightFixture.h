#pragma once
#include <gtest/gtest.h>

#include "Meta/MetaTutorialGameplay.h"
#include "engine/store/PreferenceStore.h"

#include <memory>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Game/Core/Enemys/Enemy.h"
#include "Game/Core/GcBattle.h"
#include "Game/Core/GcVanto.h"
#include "Game/Core/Heroes/HeroBattleToon.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/RHero.h"
#include "Game/Core/StageMap.h"
#include "Game/Core/UiBattle.h"
#include "Helper/BattleSession.h"
#include "Popup/PopupClaimHeroAtStart.h"
#include "Templates/GameScenes.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/CanvasLocalBattle.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "tests/game/Game/StageOneRun.h"
#include "engine/ui/RectTransform.h"

namespace Keldo::Testing {

// The board of stage 1 with its run clock going and the start popup closed, from which a test
// starts fights of its own heroes in the real fight scene.
class FightFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 0.05f;

    void SetUp() override {
        prepareStageOneRun(world, kDt, true);
        Engine::SceneManager::loadScene(SceneSwitcher::kSceneBoard);
        gc = waitForRunClock(world, kDt);
        ASSERT_TRUE(gc && gc->stageMap());
        player = PlayerMain::instance();
        world.advance(4.5, kDt); // the start offer reveals its heroes, then its claim button
        Engine::GameObject* start = CanvasGlobal::instance()->cachedPopup(CanvasGlobal::popupKey<PopupClaimHeroAtStart>());
        ASSERT_NE(start, nullptr);
        auto* claim = dynamic_cast<Engine::RectTransform*>(start->findDescendant("buttonClaim")->transform());
        world.tap(claim->worldRect().center());
        world.advance(1.0, kDt);
    }

    // The run's heroes become the first `count` heroes of the data, at `star`, with `hp` each
    // when given.
    void setHeroes(size_t count, int star, float hp = -1) {
        std::vector<std::shared_ptr<RHero>> heroes;
        const auto& assets = PersistenceAsset::instance().listHero;
        for (size_t i = 0; i < count && i < assets.size(); ++i) {
            auto h = std::make_shared<RHero>();
            h->setData(player, &assets[i], star);
            if (hp >= 0) h->updateHp(hp - h->hp());
            heroes.push_back(h);
        }
        player->updateListHero(heroes);
    }

    // Loads the fight scene and steps until the fight is on.
    void startFight(int enemyId) {
        GcBattle::startFight(enemyId, {}, false);
        for (int i = 0; i < 200 && !(GcBattle::instance() && GcBattle::instance()->isPlay()); ++i) world.step(kDt);
        battle = GcBattle::instance();
        ASSERT_TRUE(battle && battle->isPlay()) << "the fight is on";
        hud = CanvasLocalBattle::instance() ? CanvasLocalBattle::instance()->getComponent<UiBattle>() : nullptr;
        ASSERT_NE(hud, nullptr) << "the fight scene has its battle HUD";
    }

    // Nobody can be hurt: the fight stays undecided however long it runs.
    void makeEveryoneInvincible() {
        if (!battle) return;
        for (const auto& h : battle->listHero)
            if (HeroBattleToon* f = h->heroBattleToon()) f->setInvincible(true);
        for (const auto& e : battle->listEnemy)
            if (Enemy* enemy = e.get()) enemy->setInvincible(true);
    }
    // Steps `seconds` of engine time keeping the fight undecided (new minions too).
    void advanceUndecided(double seconds, float dt = kDt) {
        for (double t = 0; t < seconds; t += dt) {
            makeEveryoneInvincible();
            world.step(dt);
        }
    }

    Engine::Testing::TestWorld world;
    GcVanto* gc = nullptr;
    PlayerMain* player = nullptr;
    GcBattle* battle = nullptr;
    UiBattle* hud = nullptr;
};

} // namespace Keldo::Testing
