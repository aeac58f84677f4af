/*
 * Runs one fight, from loading its scene to handing the result back to the board. Starting a fight
 * loads the scene and waits for the GcBattle in it, which places the heroes, then brings in a main
 * enemy or a wave of minions. Heroes must come first, because the heights of their front column
 * decide which rows minions may enter. Both sides' lists and the main enemy's state decide the
 * result, and the phase lets that happen once per fight. The result either ends the run or returns
 * to the board with an updated roster and queued popups.
 */
#include "Game/Core/GcBattle.h"

#include "AssetData/EnemyAsset.h"
#include "AssetData/HeroAsset.h"
#include "AssetData/StageAsset.h"
#include "Game/Core/CharacterSpineModel.h"
#include "Game/Core/Enemys/Enemy.h"
#include "Game/Core/Enemys/EnemyManager.h"
#include "Game/Core/GcVanto.h"
#include "Game/Core/Heroes/HeroBattleToon.h"
#include "Game/Core/ILvHeroCardBattle.h"
#include "Game/Core/IngameResourceHolder.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/RHero.h"
#include "Game/Core/StageMap.h"
#include "Helper/AchievementProgress.h"
#include "Helper/BattleSession.h"
#include "Helper/QuestProgress.h"
#include "Meta/MetaPopupQueueIngame.h"
#include "Popup/PopupBattleBossWorld.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/CanvasLocalBattle.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/time/Sequence.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <set>
#include "Popup/PopupBattleVictory.h"
#include "Popup/PopupMecenaryRevival.h"
#include "Popup/PopupPowerWheel.h"

namespace Keldo {

namespace {
// Gives the scene up to 600 frames to bring up its GcBattle. If none appears, the callback runs
// directly, so whoever started the fight is not left waiting.
Engine::Sequence fightWhenLoaded(int enemyId, std::function<void()> callback, bool isBattleEvent) {
    for (int frames = 0; frames < 600 && !GcBattle::instance(); ++frames) co_await Engine::nextFrame();
    co_await Engine::nextFrame();
    // Looked up again because the instance seen by the loop may have gone during the extra frame.
    if (GcBattle* battle = GcBattle::instance())
        battle->initBattleMap(enemyId, callback, isBattleEvent);
    else if (callback)
        callback();
}

// Half to even, as the draw orders are specified.
int roundOrder(float v) { return int(std::nearbyint(v)); }

void setSortingOrder(Engine::GameObject* fighter, int order) {
    if (auto* s = fighter->getComponentInChildren<Engine::SkeletonAnimation>(true)) s->setSortingOrder(order);
}

// A hero without an asset or an AtkRange stat counts as range 0, so it sorts among the shortest
// ranges and is placed toward the front.
float baseRange(const RHero& hero) {
    if (!hero.heroAsset) return 0.f;
    const BuffValue* r = hero.heroAsset->mapBaseStat.find(StatType::AtkRange);
    return r ? r->value : 0.f;
}

// A fighter already dying keeps its death animation and bars as they are.
void playLooping(Character* c, bool hideHp, const ScaledSpineAnimation CharacterSpineModel::*animation) {
    if (!c->isAlive()) return;
    // Running sequences are stopped before the loop starts, so that none of them goes on acting on
    // the fighter or replaces the animation.
    c->stopAllSequences();
    if (hideHp) c->showHpBar(false);
    if (CharacterSpineModel* m = c->spineAnimation.get()) m->playAnimation(m->*animation, {}, true, false);
}
} // namespace

void GcBattle::startFight(int enemyId, std::function<void()> callback, bool isBattleEvent) {
    SceneSwitcher::performSceneTransition2(SceneSwitcher::kSceneFight, Engine::LoadSceneMode::Additive,
                                           [enemyId, callback, isBattleEvent] {
                                               // The waiting sequence runs on InitScript because
                                               // the GcBattle it waits for may not exist yet.
                                               InitScript* host = InitScript::instance();
                                               if (host)
                                                   host->startSequence(fightWhenLoaded(enemyId, callback, isBattleEvent));
                                               else if (callback)
                                                   callback();
                                           });
}

void GcBattle::initBattleMap(int enemyId, std::function<void()> callback, bool isBattleEvent) {
    enemyId_ = enemyId;
    callback_ = std::move(callback);
    isBattleEvent_ = isBattleEvent;
    const IngameResourceHolder* holder = IngameResourceHolder::instance();
    SceneSwitcher::activateSceneRoots(SceneSwitcher::kSceneBoard, false, holder ? &holder->rootName : nullptr);
    SceneSwitcher::changedActiveScene(SceneSwitcher::kSceneFight);
    // The order matters: spawnHero fills enemyRows_ through placeInFormation, and enemySpawnSpot
    // reads those rows for minions.
    spawnHero();
    spawnMainEnemy();
    // checkWinBattle returns at once in any other phase, so this has to be set before the call at
    // the end.
    gamePhase_ = GamePhase::Defense;
    // Taken while nobody has fallen; a won event fight gives this list back to the player. The
    // copy shares the RHero objects, so changes to a hero show in both lists.
    savedListHero_ = listHero;
    if (CanvasLocalBattle* local = CanvasLocalBattle::instance())
        if (UiBattleCard* cards = local->uiBattle.get()) cards->init();
    // A fight without heroes is decided at once instead of waiting for a death that never comes.
    checkWinBattle();
}

void GcBattle::spawnHero() {
    GcVanto* gc = GcVanto::instance();
    PlayerMain* player = gc ? gc->player() : PlayerMain::instance();
    if (!player) return;
    // Sorting a copy leaves the player's own order alone. The sort is stable, so heroes of equal
    // range keep their roster order.
    std::vector<std::shared_ptr<RHero>> order = player->listHero;
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return baseRange(*a) > baseRange(*b); });
    std::vector<HeroBattleToon*> placed;
    for (const auto& hero : order) {
        if (!hero->heroAsset) continue;
        const std::string path = AssetLoader::pathHeroPrefab(hero->heroAsset->id);
        if (!Engine::Templates::has(path)) {
            // The set outlives the fight, so a missing template is logged once per path however
            // many fights ask for it.
            static std::set<std::string> reported;
            if (reported.insert(path).second) Engine::Log::warning("GcBattle: no hero template " + path);
            continue;
        }
        Engine::GameObject* go = Engine::Templates::instantiate(path, heroContainer.get());
        HeroBattleToon* fighter = go ? go->getComponent<HeroBattleToon>() : nullptr;
        if (!fighter) continue;
        fighter->setData(hero.get());
        // Ties the roster hero to its figure; the searches below reach the figure through
        // heroBattleToon() and pass over heroes that have none.
        hero->setDataBattle(fighter);
        listHero.push_back(hero);
        placed.push_back(fighter);
    }
    placeInFormation(placed);
}

// Figures closer than a column gap along the fight and a row gap across it cover each other.
static bool figuresCover(Engine::Vec3 a, Engine::Vec3 b) {
    return std::abs(a.x - b.x) < GcBattle::kFormationColumnGap && std::abs(a.y - b.y) < GcBattle::kFormationRowGap;
}

// Two columns: the shorter half of the ranges in front, the longer behind, each column centred
// on the height of the elites' and bosses' bodies, so that no hero covers another. The closest
// fighters take the middle rows, nearest the foes they must reach. Close fighters fill the front
// column while it has rows: one behind another close fighter could only wait for it to fall.
void GcBattle::placeInFormation(const std::vector<HeroBattleToon*>& byRangeLongestFirst) {
    enemyRows_.clear();
    if (byRangeLongestFirst.empty()) return;
    const std::vector<HeroBattleToon*> shortestFirst(byRangeLongestFirst.rbegin(), byRangeLongestFirst.rend());
    // Whoever is not a HeroRanged counts as close.
    const size_t close = size_t(std::count_if(shortestFirst.begin(), shortestFirst.end(),
                                              [](const HeroBattleToon* h) { return !dynamic_cast<const HeroRanged*>(h); }));
    // The front takes half the heroes, rounded up, or more when close fighters can fill further
    // rows. With 5 heroes of whom 2 are close, (5 + 1) / 2 = 3 beats 2, so 3 stand in front and 2
    // behind.
    const size_t front = std::max((shortestFirst.size() + 1) / 2, std::min(close, size_t(kFormationRows)));
    const float containerY = heroContainer ? heroContainer->position().y : 0.f;
    // The height is taken from the enemy container in world units, then made relative to the hero
    // container, because setLocalPosition below expects a local y.
    const float middle = (enemyContainer ? enemyContainer->position().y : containerY) + kFormationMiddle - containerY;
    auto column = [&](size_t first, size_t count, float x) {
        // Rows a span apart around the middle, handed out middle first, then above, then below.
        std::vector<float> rows;
        // Three heroes get rows -1, 0, 1, sorted below to 0, 1, -1. Four get -1.5 to 1.5, sorted
        // to 0.5, -0.5, 1.5, -1.5. An empty column never evaluates count - 1, which would wrap
        // around.
        for (size_t j = 0; j < count; ++j) rows.push_back(float(j) - float(count - 1) / 2.f);
        std::stable_sort(rows.begin(), rows.end(), [](float a, float b) {
            return std::abs(a) != std::abs(b) ? std::abs(a) < std::abs(b) : a > b;
        });
        for (size_t i = 0; i < count; ++i) {
            const float y = middle + kFormationRowGap * rows[i];
            HeroBattleToon* hero = shortestFirst[first + i];
            Engine::Transform* t = hero->transform();
            t->setLocalPosition({x, y, 0});
            // The lane is a world height, so it is read back from the transform after the local
            // position is set.
            hero->setApproachLane(t->position().y);
            // The exact float comparison holds because x is the very constant passed in for the
            // front column. Only that column's heights are kept, as these are the heroes minions
            // meet first.
            if (x == kFormationFrontX) enemyRows_.push_back(t->position().y);
            // Lower figures get a greater order: y = 1 gives 10 and y = -1 gives 20. A tie such as
            // y = 0.5 makes 2.5, which rounds to 2 and gives 13.
            setSortingOrder(hero->gameObject(), 15 - roundOrder(5.f * y));
        }
    };
    column(0, front, kFormationFrontX);
    column(front, shortestFirst.size() - front, kFormationFrontX - kFormationColumnGap);
}

// Tests the end point of a step against the living heroes, not the way there. Fallen heroes still
// in the list block nobody.
bool GcBattle::isFigureSpotTaken(const HeroBattleToon* self, Engine::Vec3 from, Engine::Vec3 to) const {
    const auto covers = figuresCover;
    for (const auto& h : listHero) {
        const HeroBattleToon* other = h ? h->heroBattleToon() : nullptr;
        if (!other || other == self || !other->isAlive()) continue;
        const Engine::Vec3 at = other->gameObject()->transform()->position();
        // Heroes already on one another (thrown back onto a neighbour) may step apart.
        if (covers(to, at) && !covers(from, at)) return true;
    }
    return false;
}

// The same rule among enemies. Heroes are not looked at here, so the two sides never block each
// other through these checks.
bool GcBattle::isFigureSpotTaken(const Enemy* self, Engine::Vec3 from, Engine::Vec3 to) const {
    for (const auto& e : listEnemy) {
        const Enemy* other = e.get();
        if (!other || other == self || !other->isAlive()) continue;
        const Engine::Vec3 at = other->gameObject()->transform()->position();
        if (figuresCover(to, at) && !figuresCover(from, at)) return true;
    }
    return false;
}

Engine::Vec3 GcBattle::enemySpawnSpot(int enemyId) const {
    const Engine::Vec3 c = enemyContainer ? enemyContainer->position() : Engine::Vec3{};
    const float middle = c.y + kEnemyMiddle;
    // Ids above 100 take the middle of the container whoever stands there; the search for a row is
    // for the smaller ids.
    if (enemyId > 100) return {c.x, middle, 0};
    std::vector<Engine::Vec3> standing;
    for (const auto& e : listEnemy)
        if (e && e->isAlive()) standing.push_back(e->gameObject()->transform()->position());
    // The middle row and the rows a row gap above and below it, each as long as a close minion
    // there can reach a hero of the front column.
    std::vector<float> rows;
    for (const float row : {0.f, 1.f, -1.f}) {
        const float y = middle + row * kFormationRowGap;
        // Hero heights are those of the feet, so kBodyAboveFeet is added before measuring the
        // distance to the row. With no front column recorded, all three rows are accepted.
        const bool reached = enemyRows_.empty() || std::any_of(enemyRows_.begin(), enemyRows_.end(), [y](float hero) {
            return std::abs(hero + kBodyAboveFeet - y) <= kMinionReach;
        });
        if (reached) rows.push_back(y);
    }
    if (rows.empty()) rows.push_back(middle);
    float lane = rows.front();
    size_t fewest = SIZE_MAX;
    for (const float y : rows) {
        // Counting strictly within half a row gap puts an enemy in one row at most.
        const size_t n = size_t(std::count_if(standing.begin(), standing.end(),
                                              [y](Engine::Vec3 p) { return std::abs(p.y - y) < kFormationRowGap / 2; }));
        // A strict comparison lets the earlier row win a tie, in the order middle, above, below.
        // With a main enemy in the middle and all rows reachable, the counts are 1, 0, 0 and the
        // first minion enters above.
        if (n < fewest) {
            fewest = n;
            lane = y;
        }
    }
    // Each pass moves one column gap further along x, so the search ends once it is past the last
    // one standing. With figures at the entry and one gap behind it, the newcomer starts about two
    // gaps back.
    Engine::Vec3 at{c.x, lane, 0};
    // Behind whoever still stands at the entry of the row; it walks in from there.
    while (std::any_of(standing.begin(), standing.end(), [&at](Engine::Vec3 p) { return figuresCover(at, p); }))
        at.x += kFormationColumnGap;
    return at;
}

// Does not add the enemy to listEnemy; the caller does that and must handle null.
Enemy* GcBattle::spawnEnemy(int id) {
    EnemyManager* manager = EnemyManager::instance();
    if (!manager) return nullptr;
    const Engine::Vec3 at = enemySpawnSpot(id);
    GcVanto* gc = GcVanto::instance();
    const StageMap* map = gc ? gc->stageMap() : nullptr;
    // The level adds the reached round to the stage's enemy level, each counting 0 when its source
    // is absent: round 3 with stage level 2 gives 5.
    const int level = (map ? map->reachedRound() : 0) + (gc ? BattleSession::getStageEnemyLevel(gc->mapId()) : 0);
    Enemy* enemy = manager->spawnEnemy(gc ? gc->player() : PlayerMain::instance(), level, id, enemyContainer.get(), at);
    if (enemy) {
        // The same slope as for the heroes but without their base of 15, so at equal heights a
        // hero's order is greater.
        setSortingOrder(enemy->gameObject(), -roundOrder(5.f * at.y));
        enemy->setApproachLane(at.y);
    }
    return enemy;
}

void GcBattle::spawnMainEnemy() {
    if (enemyId_ != 0) {
        Enemy* main = spawnEnemy(enemyId_);
        mainEnemy_ = Engine::Ref<Enemy>(main);
        // Kept even when the spawn failed. isMainEnemyDead() then reads true, and checkWinBattle
        // can settle the fight instead of waiting for an enemy that is not there.
        mainEnemyId_ = enemyId_;
        if (!main) return;
        if (isBattleEvent_ && saveMainEnemy_ && saveMainEnemy_->id == enemyId_) {
            // An event's main enemy resumes with the damage it had already taken: saved at 40 of
            // 100, it loses 60 again here.
            const float dealt = saveMainEnemy_->maxHp - saveMainEnemy_->hp;
            main->updateHp(-dealt);
        }
        listEnemy.emplace_back(main);
        // Event fights get no minions beside the main enemy.
        if (!isBattleEvent_) startSequence(spawnEnemyMinionSequence(true, kMinionInterval));
        return;
    }
    // Without a main enemy the minions are the fight, and the sequence ends once the list is full.
    startSequence(spawnEnemyMinionSequence(false, kWaveInterval));
}

Enemy* GcBattle::mainEnemy() const { return mainEnemy_.get(); }

// A main enemy that was freed, or never came, counts as dead.
bool GcBattle::isMainEnemyDead() const { return !mainEnemy_ || !mainEnemy_->isAlive(); }

// Beside a main enemy, minions keep coming until it dies, pausing while the list is full.
// Otherwise one wave is filled up and the sequence ends.
Engine::Sequence GcBattle::spawnEnemyMinionSequence(bool untilMainEnemyDead, float delay) {
    auto stop = [this, untilMainEnemyDead] {
        // A decided fight spawns nobody more.
        if (gamePhase_ == GamePhase::Ended) return true;
        return untilMainEnemyDead ? isMainEnemyDead() : isEnemyListFull();
    };
    auto full = [this] { return isEnemyListFull(); };
    GcVanto* gc = GcVanto::instance();
    const RoundAsset* round = gc ? gc->roundAsset() : nullptr;
    if (!round || round->listMinion.empty()) {
        Engine::Log::warning("GcBattle: the round lists no minion; the fight has its main enemy alone");
        co_return;
    }
    while (!stop()) {
        const int id = round->listMinion[size_t(Engine::Random::range(0, int(round->listMinion.size())))];
        // A failed spawn ends the sequence; trying again at once would loop without ever waiting.
        if (Enemy* e = spawnEnemy(id)) listEnemy.emplace_back(e);
        else co_return;
        // Checked again right after the spawn, so a wave that has just become full ends without
        // another delay.
        if (stop()) co_return;
        co_await Engine::waitSeconds(delay);
        if (full()) co_await Engine::waitWhile(full);
        // Fetched anew because the manager may have gone during the waits. The loop's condition is
        // also tested afresh, as the fight may have been decided meanwhile.
        if (GcVanto* g = GcVanto::instance()) co_await g->waitWhileBusy();
    }
}

// Asks whether an enemy object is present, not whether it lives: a dead one still counts until it
// is removed from the list or freed.
bool GcBattle::doesEnemyExist() const {
    return std::any_of(listEnemy.begin(), listEnemy.end(), [](const Engine::Ref<Enemy>& e) { return bool(e); });
}

// Leaves savedListHero_ untouched and does not look at the result; checkWinBattle has to be called
// afterwards for a last death to end the fight.
void GcBattle::removeHeroToList(RHero* hero) {
    auto it = std::find_if(listHero.begin(), listHero.end(), [&](const auto& h) { return h.get() == hero; });
    if (it != listHero.end()) listHero.erase(it);
}

void GcBattle::removeEnemyToList(Enemy* enemy) {
    auto it = std::find_if(listEnemy.begin(), listEnemy.end(), [&](const auto& e) { return e.get() == enemy; });
    if (it != listEnemy.end()) listEnemy.erase(it);
}

Enemy* GcBattle::findEnemyAtMostLeft() const {
    Enemy* best = nullptr;
    for (const auto& e : listEnemy) {
        if (!e) continue;
        if (!best || e->gameObject()->transform()->position().x < best->gameObject()->transform()->position().x)
            best = e.get();
    }
    return best;
}

HeroBattleToon* GcBattle::findHeroAtMostRight() const {
    HeroBattleToon* best = nullptr;
    for (const auto& h : listHero) {
        HeroBattleToon* f = h ? h->heroBattleToon() : nullptr;
        if (!f) continue;
        // On equal x the later hero wins. The list runs from longest to shortest range, so in an
        // untouched front column that is the one with the shortest range.
        if (!best || f->gameObject()->transform()->position().x >= best->gameObject()->transform()->position().x)
            best = f;
    }
    return best;
}

HeroBattleToon* GcBattle::findHeroAtMostRight(Engine::Vec3 from) const {
    const HeroBattleToon* right = findHeroAtMostRight();
    if (!right) return nullptr;
    // Heroes within half a column gap of the foremost count as the front. If the foremost stood at
    // x = 3 and the gap were 1, those from 2.5 on would be compared by height.
    const float front = right->gameObject()->transform()->position().x - kFormationColumnGap / 2;
    HeroBattleToon* best = nullptr;
    float bestDy = 0;
    for (const auto& h : listHero) {
        HeroBattleToon* f = h ? h->heroBattleToon() : nullptr;
        if (!f) continue;
        const Engine::Vec3 p = f->gameObject()->transform()->position();
        const float dy = std::abs(p.y - from.y);
        if (p.x >= front && (!best || dy < bestDy)) {
            best = f;
            bestDy = dy;
        }
    }
    return best;
}

HeroBattleToon* GcBattle::findHeroAtMostLeft() const {
    HeroBattleToon* best = nullptr;
    for (const auto& h : listHero) {
        HeroBattleToon* f = h ? h->heroBattleToon() : nullptr;
        if (f && (!best || f->gameObject()->transform()->position().x < best->gameObject()->transform()->position().x)) best = f;
    }
    return best;
}

float GcBattle::findCenterBattlePosX() const {
    const HeroBattleToon* h = findHeroAtMostRight();
    const Enemy* e = findEnemyAtMostLeft();
    // 999 stands for "no centre" when either side has nobody, so callers must not take it for a
    // position. Otherwise a hero at 2 and an enemy at 6 give 4.
    if (!h || !e) return 999.f;
    return (h->gameObject()->transform()->position().x + e->gameObject()->transform()->position().x) * 0.5f;
}

void GcBattle::checkWinBattle() {
    if (gamePhase_ != GamePhase::Defense) return;
    // Tested before the enemies, so a fight in which both sides fall together is lost.
    if (listHero.empty()) {
        endBattle(false);
        for (const auto& e : listEnemy)
            if (e) playLooping(e.get(), false, &CharacterSpineModel::animWin);
        return;
    }
    // With a main enemy its death alone wins, whatever minions remain; those are left stunned with
    // their bars hidden. Without one, every enemy must be gone.
    if (mainEnemyId_ != 0) {
        if (!isMainEnemyDead()) return;
    } else if (doesEnemyExist()) {
        return;
    }
    endBattle(true);
    for (const auto& h : listHero)
        if (HeroBattleToon* f = h->heroBattleToon()) playLooping(f, false, &CharacterSpineModel::animWin);
    if (mainEnemyId_ != 0)
        for (const auto& e : listEnemy)
            if (e) playLooping(e.get(), true, &CharacterSpineModel::animStun);
}

void GcBattle::endBattle(bool isWin) {
    // Set before the wait, so further deaths cannot decide the fight again and the minion sequence
    // stops.
    gamePhase_ = GamePhase::Ended;
    // The wait belongs to GcVanto and may outlast this object, so the callback holds a Ref and
    // does nothing if the fight has gone.
    Engine::Ref<GcBattle> self(this);
    if (GcVanto* gc = GcVanto::instance()) gc->wait(1.f, [self, isWin] {
        if (GcBattle* battle = self.get()) battle->outcome(isWin);
    });
    else outcome(isWin);
}

void GcBattle::outcome(bool isWin) {
    GcVanto* gc = GcVanto::instance();
    const StageMap* map = gc ? gc->stageMap() : nullptr;
    // In the last round, a fight against a main enemy with an id above 1000 ends the run, won or
    // lost, without returning to the board here.
    if (map && map->isLastRound() && mainEnemyId_ > 1000) {
        gc->endGame(isWin ? GameResult::Win : GameResult::Lose);
        return;
    }
    if (!isWin) {
        if (isBattleEvent_) {
            // If the main enemy is already freed, an earlier saved state stays and is what the
            // popup shows.
            if (Enemy* main = mainEnemy_.get()) saveMainEnemy_ = SavedEnemy{mainEnemyId_, main->hp(), main->maxHp()};
            if (saveMainEnemy_)
                if (PopupBattleBossWorld* popup = PopupBattleBossWorld::instance()) popup->setBossEnemyStatus(*saveMainEnemy_);
            return;
        }
        if (gc) gc->endGame(GameResult::Lose);
        return;
    }
    // A beaten event enemy must not pass its old damage on to the next fight with the same id.
    if (isBattleEvent_) saveMainEnemy_.reset();
    // The callback below works on copies and does not capture this, so it stays valid even if the
    // fight is gone when it runs.
    std::vector<std::shared_ptr<RHero>> kept = listHero;
    std::vector<std::shared_ptr<RHero>> saved = savedListHero_;
    const bool battleEvent = isBattleEvent_;
    const int enemyId = enemyId_;
    std::function<void()> callback = callback_;
    auto onSwitch = [kept, saved, battleEvent, enemyId, callback] {
        PlayerMain* player = PlayerMain::instance();
        MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance();
        if (player && battleEvent) {
            // An event win costs no heroes: the list from the start of the fight returns, the
            // fallen included.
            player->updateListHero(saved);
        } else if (player) {
            // Survivors are matched by asset id. With roster ids 1, 2, 3 and 1, 3 still listed, 2
            // goes to the revival popup; a roster hero without an asset also lands among the died.
            std::set<int> alive;
            for (const auto& h : kept)
                if (h->heroAsset) alive.insert(h->heroAsset->id);
            std::vector<std::shared_ptr<RHero>> stay, died;
            for (const auto& h : player->listHero)
                (h->heroAsset && alive.count(h->heroAsset->id) ? stay : died).push_back(h);
            player->updateListHero(stay);
            if (queue) {
                // Victory is queued first, then revival, then the power wheel. The caller's
                // callback is handed to the victory popup, or runs directly when there is no
                // queue.
                queue->addPopupToQueue([callback] {
                    CanvasGlobal* canvas = CanvasGlobal::instance();
                    return canvas ? showPopupVictory(*canvas, [callback] { if (callback) callback(); }) : nullptr;
                }, false);
                if (!died.empty())
                    queue->addPopupToQueue([died] {
                        CanvasGlobal* canvas = CanvasGlobal::instance();
                        return canvas ? showPopupMecenaryRevival(*canvas, died) : nullptr;
                    }, false);
            } else if (callback) {
                callback();
            }
        }
        // Ids 101 to 1000 count as elites and those above 1000 as bosses; a minion-only fight has
        // id 0 and gets neither wheel nor progress.
        if (enemyId > 100) {
            if (queue)
                queue->addPopupToQueue([] {
                    CanvasGlobal* canvas = CanvasGlobal::instance();
                    return canvas ? showPopupPowerWheel(*canvas) : nullptr;
                }, false);
            const bool boss = enemyId > 1000;
            AchievementProgress::increasingValue(boss ? AchievementType::KillBoss : AchievementType::KillElite, 1);
            QuestProgress::countStepForQuest(boss ? TimedRewardId::QdDefeatBoss : TimedRewardId::QdDefeatElite, 1);
        }
    };
    SceneSwitcher::backActiveToScene(SceneSwitcher::kSceneBoard, SceneSwitcher::kSceneFight, onSwitch);
}

} // namespace Keldo
