#pragma once
#include <functional>
#include <map>
#include <vector>

#include "AssetData/BattleEnums.h"
#include "Game/Core/GameResult.h"
#include "Game/Core/RunClock.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Object.h"
#include "engine/time/Sequence.h"

namespace Keldo {

class PlayerMain;
class StageMap;
class UserProfile;
struct RoundAsset;
struct StageAsset;

// The per-tick list of the run: ordered (owner, key) entries called once per game tick. A tick
// calls the list as it stood when the tick began; joins and leaves made during a tick apply
// after it, in the order they were made. An entry whose owner has been freed is skipped.
class GameFrameList {
public:
    void add(Engine::Object* owner, std::function<void()> operation, int key = 0);
    // Removes the last entry of that owner and key; nothing when there is none.
    void remove(const Engine::Object* owner, int key = 0);
    void tick();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        const Engine::Object* owner;
        Engine::Ref<Engine::Object> alive;
        int key;
        std::function<void()> operation;
    };
    struct Change {
        bool add;
        Entry entry;
    };
    void apply(Change&& change);

    std::vector<Entry> entries_;
    std::vector<Change> pending_;
    std::vector<Change> spare_;
    bool ticking_ = false;
};

// The controller of one run in the board scene: places the stage's board, owns the game clock
// (game seconds, advanced once per frame by the frame time x the session time scale, standing
// still while paused), the per-tick list and the game-time waits, and ends the run.
//
// Timeline from the controller's first frame (its onStart): the stage data is read; one frame
// later the board is placed; 0.1 s of engine time later the session is prepared and the clock
// loop starts; the loop waits 1 s of engine time and from the frame after that ticks once per
// frame while not paused. `time` stays 0 until the first tick.
//
// A stage id without an asset or without a board template stops the start there (logged): the
// clock never starts. Destroying the controller drops every pending game-time wait unrun.
//
// It is the installed RunClock from its creation to its destruction, so the camera and the
// spell kit run on this clock; their per-tick entries join onGameFrame.
class GcVanto : public SingletonBehaviour<GcVanto>, public RunClock {
public:
    KELDO_CLONEABLE(GcVanto)
    GcVanto() = default;

    // Developer switches: off by default and set only by tests; no data or option reaches them.
    bool testMap = false;
    int mapForTest = 1;
    int roundForTest = 0; // 1-based; negative once used
    bool testHero = false;
    std::vector<int> listHeroForTest;
    bool testTile = false;
    TileEventType tileEventForTest = TileEventType::None;
    int enemyForTest = 0;
    UserProfile* mainUser = nullptr;

    GameFrameList onGameFrame;

    void onCreate() override;
    void onStart() override;
    // While enabled the in-run popup queue pauses and resumes the run through this controller.
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    double now() const override { return time_; }
    float time() const { return time_; }
    float deltaTime() const override { return deltaTime_; }
    bool isPaused() const override { return isPaused_; }
    void addGameFrame(Engine::Object* owner, std::function<void()> operation) override {
        onGameFrame.add(owner, std::move(operation));
    }
    void removeGameFrame(const Engine::Object* owner) override { onGameFrame.remove(owner); }
    int mapId() const { return mapId_; }
    const StageAsset* stageAsset() const { return stageAsset_; }
    StageMap* stageMap() const;
    GameResult gameResult() const { return gameResult_; }
    const std::map<Grade, int>& mapHeroCountWithGrade() const { return mapHeroCountWithGrade_; }
    const std::map<Grade, int>& mapMagicCardCountWithGrade() const { return mapMagicCardCountWithGrade_; }
    // 0 for a grade without assets.
    int heroCountWithGrade(Grade grade) const;
    int magicCardCountWithGrade(Grade grade) const;
    // The run's main player (PlayerMain::instance()).
    PlayerMain* player() const;
    // The reached round's asset; null before the board is placed or past the stage's rounds.
    const RoundAsset* roundAsset() const;
    // True once the clock loop runs.
    bool isClockRunning() const { return clockRunning_; }

    // Both always raise OnGameplayPauseEvent; one resume ends any number of pauses.
    void pause();
    void resume();
    // Done at the first check at which `time` is strictly past its value now + seconds: a wait of
    // 0 ends at the next tick that advances the clock; no wait ends while the run is paused.
    Engine::WaitAwaiter wait(float seconds) const;
    // Runs `action` after `seconds` of game time, on this controller.
    void wait(float seconds, std::function<void()> action);
    // Wait instructions made at the run's start: both wait while the run is paused.
    Engine::WaitAwaiter waitWhilePausing() const;
    Engine::WaitAwaiter waitWhileBusy() const;

    void endGame(GameResult result);
    void quitGame();
    void showPopupResult(GameResult result);
    // Completed share of the stage: 1 for a won run, else (round + tiles moved / tiles) / rounds,
    // at most 1 (the token can go round a boss round's ring more than once).
    float getCompletePercent() const;
    void disableRoundTesting();
    bool showEnemyForTest() const;
    void checkWinGame() {}

private:
    Engine::Sequence startRun();
    Engine::Sequence clockLoop();
    Engine::Sequence waitThen(float seconds, std::function<void()> action);
    void initStageData();
    bool loadStageMap();
    void tick();

    float time_ = 0.f;
    float deltaTime_ = 0.f;
    bool isPaused_ = false;
    bool clockRunning_ = false;
    int mapId_ = 0;
    const StageAsset* stageAsset_ = nullptr;
    Engine::Ref<StageMap> stageMap_;
    GameResult gameResult_ = GameResult::None;
    std::map<Grade, int> mapHeroCountWithGrade_;
    std::map<Grade, int> mapMagicCardCountWithGrade_;

protected:
    GcVanto(const GcVanto&) = default;
};

} // namespace Keldo
