#pragma once
// A run of stage 1 on its board with six three-star heroes, from which fights are started as the
// board starts them. Shared by the fight tests and the fight bench.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Game/Accessories/DamageCalc.h"
#include "Game/Core/Enemys/Enemy.h"
#include "Game/Core/Enemys/EnemyManager.h"
#include "Game/Core/GcBattle.h"
#include "Game/Core/GcVanto.h"
#include "Game/Core/Heroes/HeroBattleToon.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/RHero.h"
#include "Game/Core/StageMap.h"
#include "Helper/BattleSession.h"
#include "Meta/MetaPopupQueueIngame.h"
#include "Templates/GameScenes.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"

namespace Keldo::Testing {

struct FightOnBoard {
    static constexpr float kDt = 1.f / 60.f;

    Engine::Testing::TestWorld world;
    GcVanto* gc = nullptr;
    StageMap* map = nullptr;
    PlayerMain* player = nullptr;

    // `finalRound`: the board is the stage's last round, whose boss fight ends the run.
    explicit FightOnBoard(uint64_t seed = 1234, bool finalRound = false, int heroes = 6) : world(seed) {
        world.create("Startup")->addComponent<InitScript>();
        world.step(kDt);
        world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
        registerGameScenes();
        BattleSession::setStageId(1);
        BattleSession::setTimeScale(1.f);
        GcBattle::clearSaveMainEnemy();
        Engine::SceneManager::loadScene(SceneSwitcher::kSceneBoard);
        world.step(kDt);
        if (finalRound)
            if (GcVanto* c = GcVanto::instance()) {
                c->testMap = true;
                c->mapForTest = 1;
                c->roundForTest = 4;
            }
        for (int i = 0; i < 120 && !(GcVanto::instance() && GcVanto::instance()->time() > 0); ++i) world.step(kDt);
        gc = GcVanto::instance();
        map = gc ? gc->stageMap() : nullptr;
        player = PlayerMain::instance();
        if (!map || !player) return;
        map->onStartHeroesClaimed();
        world.advance(1.0, kDt);
        player->updateListHero({});
        const auto& assets = PersistenceAsset::instance().listHero;
        std::vector<std::shared_ptr<RHero>> team;
        for (int i = 0; i < heroes && size_t(i) < assets.size(); ++i) {
            auto h = std::make_shared<RHero>();
            h->setData(player, &assets[size_t(i)], 3);
            team.push_back(h);
        }
        player->updateListHero(team);
        if (MetaPopupQueueIngame* q = MetaPopupQueueIngame::instance()) q->closeCurrentPopupAndClear();
        world.advance(0.5, kDt);
    }

    bool ready() const { return gc && map && player; }
    Engine::Scene* fightScene() const { return Engine::SceneManager::getSceneByName(SceneSwitcher::kSceneFight); }
    GcBattle* battle() const { return fightScene() ? GcBattle::instance() : nullptr; }

    // Loads the fight over the board as a fight tile does and steps until it has begun.
    GcBattle* startFight(int enemyId, bool isBattleEvent = false, std::function<void()> callback = {}) {
        GcBattle::startFight(enemyId, std::move(callback), isBattleEvent);
        for (int i = 0; i < 600; ++i) {
            world.step(kDt);
            if (GcBattle* b = battle(); b && b->gamePhase() == GamePhase::Defense) return b;
        }
        return nullptr;
    }

    static DamageCalc lethal() { return DamageCalc::make(1e9, ElementType::None); }
    static void kill(Character* fighter) {
        if (fighter) fighter->takeDamage(nullptr, lethal());
    }
    // The fighters of the heroes still in the fight, in spawn order.
    std::vector<HeroBattleToon*> heroFighters() const {
        std::vector<HeroBattleToon*> out;
        if (GcBattle* b = battle())
            for (const auto& h : b->listHero)
                if (HeroBattleToon* f = h->heroBattleToon()) out.push_back(f);
        return out;
    }
    void killAllHeroes() {
        for (HeroBattleToon* f : heroFighters()) kill(f);
    }
};

} // namespace Keldo::Testing
