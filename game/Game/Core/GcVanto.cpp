/*
 * Takes one stage from its setup to the result popup on a game clock of its own. startRun chains
 * the setup and hands over to clockLoop, whose tick moves the time forward and then calls the
 * per-tick list, so the entries there read the new time. The waits poll that same time, so they
 * stand still together with the clock. Pausing is a single flag that clockLoop checks before each
 * tick. endGame stores the result first, then raises its event and shows the popup, so whoever
 * asks for the result from there on gets the final one.
 */
#include "Game/Core/GcVanto.h"

#include <algorithm>

#include "AssetData/PersistenceAsset.h"
#include "AssetData/StageAsset.h"
#include "Game/Core/IngameResourceHolder.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/RunPopups.h"
#include "Game/Core/StageMap.h"
#include "Helper/BattleSession.h"
#include "Helper/GameConstants.h"
#include "Helper/QuestProgress.h"
#include "Helper/StageProgress.h"
#include "Meta/MetaPopupQueueIngame.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "ZorvFoundation/Utility/SessionRecorder.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"

namespace Keldo {

using namespace Engine;

void GameFrameList::add(Object* owner, std::function<void()> operation, int key) {
    // The owner is stored twice: the bare pointer is what remove matches on, the Ref tells tick
    // whether the owner still lives. Equal owner and key pairs are not merged, so a pair added
    // twice is called twice per tick and needs two removes.
    Change change{true, Entry{owner, Ref<Object>(owner), key, std::move(operation)}};
    if (ticking_)
        pending_.push_back(std::move(change));
    else
        apply(std::move(change));
}

void GameFrameList::remove(const Object* owner, int key) {
    Change change{false, Entry{owner, {}, key, {}}};
    if (ticking_)
        pending_.push_back(std::move(change));
    else
        apply(std::move(change));
}

void GameFrameList::apply(Change&& change) {
    if (change.add) {
        entries_.push_back(std::move(change.entry));
        return;
    }
    // Searching from the back takes the latest of several equal pairs, and erasing in place keeps
    // the call order of the rest.
    for (size_t i = entries_.size(); i-- > 0;) {
        if (entries_[i].owner == change.entry.owner && entries_[i].key == change.entry.key) {
            entries_.erase(entries_.begin() + std::ptrdiff_t(i));
            return;
        }
    }
}

void GameFrameList::tick() {
    ticking_ = true;
    // Runs on leaving tick, even if an operation throws, so the flag is cleared and the waiting
    // changes are applied in any case.
    struct Done {
        GameFrameList& list;
        ~Done() {
            list.ticking_ = false;
            // Both lists keep their room from tick to tick: the spare one becomes the next
            // tick's pending list, and goes back emptied.
            std::vector<Change> changes = std::move(list.spare_);
            changes.swap(list.pending_);
            for (Change& c : changes) list.apply(std::move(c));
            changes.clear();
            list.spare_ = std::move(changes);
        }
    } done{*this};
    // Entries are not moved while ticking: changes wait in pending_.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        // An entry whose removal was asked for earlier in this tick is still called here once
        // more, because the removal waits in pending_. A freed owner is the case that the alive
        // check skips.
        if (e.alive.get() && e.operation) e.operation();
    }
}

void GcVanto::onCreate() {
    SingletonBehaviour<GcVanto>::onCreate();
    RunClock::install(this, this);
    // The session keeps these getters, which may be asked after this controller is gone; through
    // the Ref they then answer 0 instead of reading freed memory.
    Ref<GcVanto> self(this);
    BattleSession::setTimeGetter(
        [self] {
            GcVanto* gc = self.get();
            return gc ? gc->time_ : 0.f;
        },
        [self] {
            GcVanto* gc = self.get();
            return gc ? gc->deltaTime_ : 0.f;
        });
}

void GcVanto::onStart() { startSequence(startRun()); }

void GcVanto::onEnable() {
    // The hooks are static members of the queue and not tied to this object's life, so they too go
    // through a Ref and do nothing once it is empty.
    Ref<GcVanto> self(this);
    MetaPopupQueueIngame::pauseRun = [self] {
        if (GcVanto* gc = self.get()) gc->pause();
    };
    MetaPopupQueueIngame::resumeRun = [self] {
        if (GcVanto* gc = self.get()) gc->resume();
    };
}

void GcVanto::onDisable() {
    MetaPopupQueueIngame::pauseRun = nullptr;
    MetaPopupQueueIngame::resumeRun = nullptr;
}

void GcVanto::onDestroy() {
    clockRunning_ = false;
    RunClock::uninstall(this);
}

int GcVanto::heroCountWithGrade(Grade grade) const {
    auto it = mapHeroCountWithGrade_.find(grade);
    return it == mapHeroCountWithGrade_.end() ? 0 : it->second;
}

int GcVanto::magicCardCountWithGrade(Grade grade) const {
    auto it = mapMagicCardCountWithGrade_.find(grade);
    return it == mapMagicCardCountWithGrade_.end() ? 0 : it->second;
}

StageMap* GcVanto::stageMap() const { return stageMap_.get(); }

PlayerMain* GcVanto::player() const { return PlayerMain::instance(); }

const RoundAsset* GcVanto::roundAsset() const {
    StageMap* map = stageMap_.get();
    if (!stageAsset_ || !map) return nullptr;
    // The reached round counts from 0: in a stage of 5 rounds, 4 gives the last asset and 5 gives
    // null.
    const int r = map->reachedRound();
    if (r < 0 || r >= int(stageAsset_->listRoundAsset.size())) return nullptr;
    return &stageAsset_->listRoundAsset[size_t(r)];
}

void GcVanto::pause() {
    isPaused_ = true;
    EventBus::TriggerEvent(OnGameplayPauseEvent{true});
}

void GcVanto::resume() {
    isPaused_ = false;
    EventBus::TriggerEvent(OnGameplayPauseEvent{false});
}

WaitAwaiter GcVanto::wait(float seconds) const {
    // The end is fixed at the call: asked at 10 with 2 seconds, the wait goes on while the time is
    // 12 or less. If the controller is freed the condition stays false, so the wait does not end
    // by itself.
    const float target = time_ + seconds;
    Ref<GcVanto> self(const_cast<GcVanto*>(this));
    return WaitAwaiter{{WaitCondition::Phase::Frame, [self, target] {
                            GcVanto* gc = self.get();
                            return gc && gc->time_ > target;
                        }}};
}

// The action is taken by value so that it lives in the sequence's own frame; a reference would
// dangle once the caller has returned during the wait.
Sequence GcVanto::waitThen(float seconds, std::function<void()> action) {
    co_await wait(seconds);
    if (action) action();
}

void GcVanto::wait(float seconds, std::function<void()> action) {
    // Apart from the log the caller gets no sign of the drop, so nothing vital may depend on the
    // action running.
    if (!isActiveAndEnabled()) {
        Log::warning("GcVanto: a game-time wait was asked of a controller that is off; dropped");
        return;
    }
    startSequence(waitThen(seconds, std::move(action)));
}

WaitAwaiter GcVanto::waitWhilePausing() const {
    Ref<GcVanto> self(const_cast<GcVanto*>(this));
    // A freed controller counts as not paused, so this wait then ends, while wait(seconds) would
    // go on.
    return waitWhile([self] {
        GcVanto* gc = self.get();
        return gc && gc->isPaused_;
    });
}

WaitAwaiter GcVanto::waitWhileBusy() const { return waitWhilePausing(); }

// Has to run before loadStageMap, which looks up the mapId_ chosen here. The counts are cleared
// first because a second run would otherwise add to the old ones.
void GcVanto::initStageData() {
    mapId_ = testMap ? mapForTest : BattleSession::stageId();
    mapHeroCountWithGrade_.clear();
    mapMagicCardCountWithGrade_.clear();
    const PersistenceAsset& registry = PersistenceAsset::instance();
    for (const HeroAsset& hero : registry.listHero) ++mapHeroCountWithGrade_[hero.grade];
    for (const MagicCardAsset& card : registry.listMagicCardAsset) ++mapMagicCardCountWithGrade_[card.grade];
}

bool GcVanto::loadStageMap() {
    stageAsset_ = AssetLoader::getStageAsset(mapId_);
    if (!stageAsset_) {
        Log::error("GcVanto: stage " + std::to_string(mapId_) + " has no stage data; the run cannot start");
        return false;
    }
    const std::string path = AssetLoader::pathPrefabStageMap(mapId_);
    if (!Templates::has(path)) {
        Log::error("GcVanto: stage " + std::to_string(mapId_) + " has no board template (" + path +
                   "); the run cannot start");
        return false;
    }
    IngameResourceHolder* holder = IngameResourceHolder::instance();
    Transform* parent = holder ? holder->gameplayContainer.get() : nullptr;
    // Built afresh from the stage data, so its rounds and tiles are its own.
    GameObject* board = Templates::instantiate(path, parent);
    // Whether the template holds a board can be seen once it is built, so a wrong one is destroyed
    // again and stageMap_ stays empty.
    if (!board->getComponent<StageMap>()) {
        Log::error("GcVanto: the board template " + path + " holds no board; the run cannot start");
        destroy(board);
        return false;
    }
    const float y = holder && holder->mapSpawnPoint ? holder->mapSpawnPoint->position().y : 0.f;
    board->transform()->setPosition({0.f, y, 0.f});
    StageMap* map = board->getComponent<StageMap>();
    // Stored before loadStage, so code that asks this controller for the board or the stage asset
    // during the load already finds both.
    stageMap_ = Ref<StageMap>(map);
    map->loadStage(stageAsset_);
    return true;
}

Sequence GcVanto::startRun() {
    initStageData();
    co_await nextFrame();
    if (!loadStageMap()) co_return;
    co_await waitSeconds(0.1);
    BattleSession::calculateScreenToWorldFactor();
    BattleSession::setTimeScale(1.f);
    startSequence(clockLoop());
    // Listeners are called with the game time still at 0, since clockLoop first waits a second.
    EventBus::TriggerEvent(OnGameInitializedEvent{});
}

void GcVanto::tick() {
    // A frame of 0.02 s at time scale 2 adds 0.04 game seconds. While paused no tick runs and
    // deltaTime_ keeps its last value, so code outside the per-tick list has to check the pause
    // itself.
    const float delta = Time::deltaTime() * BattleSession::timeScale();
    time_ += delta;
    deltaTime_ = delta;
    onGameFrame.tick();
}

Sequence GcVanto::clockLoop() {
    clockRunning_ = true;
    co_await waitSeconds(GameConstants::waitOneSecond);
    const WaitAwaiter busy = waitWhileBusy();
    while (true) {
        // The condition is built once and a copy is awaited each round. This is the loop's sole
        // suspension point, so the wait has to give up the frame even when the run is not paused,
        // or the loop would never return.
        co_await WaitAwaiter(busy);
        tick();
    }
}

void GcVanto::endGame(GameResult result) {
    gameResult_ = result;
    if (result == GameResult::Win) QuestProgress::onGameWin(BattleSession::stageId());
    EventBus::TriggerEvent(OnGameEnd{result});
    showPopupResult(result);
}

void GcVanto::quitGame() {
    // Pausing first means that listeners of the end event are called on a stopped clock.
    // showPopupResult pauses again, which does no harm to a later resume, as the pause is a flag
    // and not a count.
    pause();
    endGame(GameResult::Lose);
}

void GcVanto::showPopupResult(GameResult result) {
    pause();
    if (SessionRecorder* recorder = SessionRecorder::instance()) recorder->setLastGameResult(result);
    StageProgress::increaseCompleteGameCount();
    // This delay cannot be a wait of this controller: the clock has just been paused, so such a
    // wait would not end before a resume.
    invoke([] { RunPopups::closeCurrentAndClear(); RunPopups::showResult(); }, GameConstants::waitOneSecond);
    BattleSession::setTimeScale(1.f);
}

float GcVanto::getCompletePercent() const {
    if (gameResult_ == GameResult::Win) return 1.f;
    StageMap* map = stageMap_.get();
    if (!map) return 0.f;
    const int n = map->roundCount();
    const int c = map->tileCountOfReachedRound();
    if (n <= 0 || c <= 0) return 0.f;
    const float p = 100.f / float(n);
    // With 10 rounds p is 10; in round index 3 at tile 12 of 24 the share is (10 x 12 / 24 + 10 x
    // 3) / 100 = 0.35.
    const float share = (p * float(map->reachedTileInRoundCur()) / float(c) + p * float(map->reachedRound())) / 100.f;
    return std::clamp(share, 0.f, 1.f);
}

// Safe to repeat: 3 becomes -3 and stays -3, where a plain sign change would switch the test round
// on again; 0 stays 0.
void GcVanto::disableRoundTesting() { roundForTest = -std::abs(roundForTest); }

bool GcVanto::showEnemyForTest() const { return testTile && tileEventForTest == TileEventType::Elite; }

} // namespace Keldo
