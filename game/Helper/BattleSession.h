#pragma once
#include "AssetData/BattleEnums.h"
#include "Game/Core/Buff/BuffHolder.h"
#include "Helper/PlayMode.h"
#include "Helper/StageInfo.h"
#include "ZorvFoundation/Utility/OztGetter.h"
#include "ZorvFoundation/Utility/WeightedRandomizer.h"

#include <vector>

namespace Keldo {

class Enemy;
struct EnemyAsset;
struct EnemySkillAsset;
struct StageAsset;

// What the lobby hands to a run and the battle reads while it plays: the chosen stage, the run's
// clock getters (installed by the run controller; between runs they still read the last run's
// clock), the game time scale, the battle camera's screen-to-world factor, the hero-offer grade
// weights, in-run prices, and the paid entry into a stage or a dungeon. All class-wide; only the
// count of speed boosts is stored.
class BattleSession {
public:
    static constexpr int kSpeedBoostsForPermanent = 10;
    static constexpr float kUntilRemovedEndTime = 10000000.f;

    struct EnemySpawningTime {
        int enemyId = 0;
        float time = 0.f; // seconds from the wave's start

        EnemySpawningTime(int enemy, float at) : enemyId(enemy), time(at) {}
    };

    struct WaveData {
        float startTime = 0.f;
        int nextSpawningIndex = 0;
        std::vector<EnemySpawningTime> listSpawningTime;

        void startNewWave(float newStartTime) {
            startTime = newStartTime;
            nextSpawningIndex = 0;
        }
        const EnemySpawningTime& getNextStep() const { return listSpawningTime.at(std::size_t(nextSpawningIndex)); }
        bool hasSpawnedAllEnemies() const { return nextSpawningIndex >= int(listSpawningTime.size()); }
    };

    static int stageId() { return stageId_; }
    static const OztGetter<float>& timeGetter() { return timeGetter_; }
    static const OztGetter<float>& deltaTimeGetter() { return deltaTimeGetter_; }
    static float timeScale() { return timeScale_; }
    static float lastTimeScale() { return lastTimeScale_; }
    static float screenToWorldFactor() { return screenToWorldFactor_; }

    static inline WeightedRandomizer<Grade> heroOfferGradeWeights{std::vector<WeightedObject<Grade>>{
        {Grade::Common, 0.7f}, {Grade::Rare, 0.15f}, {Grade::Epic, 0.05f}}};
    static inline WeightedRandomizer<Grade> towerClimbingGradeWeights{std::vector<WeightedObject<Grade>>{
        {Grade::Common, 0.f}, {Grade::Rare, 0.9f}, {Grade::Epic, 0.1f}}};

    static void setStageId(int id) { stageId_ = id; }
    // Sets stage index + 1 as the stage (also when the entry fails), then pays its stamina and
    // enters; short of stamina: the stamina toast, the buy-stamina popup and false.
    static bool checkToEnterGameStage(int stageIndex);
    // Pays one ticket of the dungeon's kind, makes the dungeon's id the session's stage and
    // enters. Short of a ticket, an id of no dungeon, or a stage without data (logged): false and
    // nothing changes.
    static bool checkToEnterGameDungeon(const StageInfo& stageInfo);
    // The board scene behind the standard fade, then the quest hook with the stage id.
    static void enterGame();
    static PlayMode getPlayMode(int stageId);
    // The level a stage's enemies start from: a campaign stage's number, a dungeon stage's place
    // in its dungeon (its id counts from 1001, 2001 or 3001).
    static int getStageEnemyLevel(int stageId);

    static void setTimeGetter(OztGetter<float> clock, OztGetter<float> frameTime);
    // Keeps the previous scale in lastTimeScale and raises OnTimeScaleChangedEvent.
    static void setTimeScale(float scale);
    static void setLastTimeScale() { timeScale_ = lastTimeScale_; }
    // Run clock now + duration; a negative duration lasts until removed (a time no run reaches).
    // Reads the run clock: only while a run has installed it.
    static float getEffectEndTime(float duration);
    static void calculateScreenToWorldFactor();
    static float getSizeXScene();
    static int getPrice(Grade grade);
    // nullptr when the registry has no enemy of that id.
    static const EnemyAsset* getEnemyAsset(int enemyId);
    // Talents, hero talents, the owned relics and the learned research abilities.
    static BuffHolder buildOutterBuff();

    static int getSpeedBoostAppliedCount();
    static void increaseSpeedBoostAppliedCount();
    static bool isClaimedSpeedBoostPermanently() { return getSpeedBoostAppliedCount() >= kSpeedBoostsForPermanent; }

    // Each helper returns a class-wide scratch list, the same object on every call: a result is
    // valid until the next call of a helper sharing it. Null for a missing or empty list.
    static std::vector<Enemy*>* extractToListNonAlloc(const std::vector<Enemy*>* list);
    // Elements start..end inclusive; an end of -1 means the last.
    static std::vector<Enemy*>* sliceNonAlloc(const std::vector<Enemy*>* list, int start, int end);
    // Up to count distinct elements in random order.
    static std::vector<Enemy*>* sampleNonAlloc(const std::vector<Enemy*>* list, int count);

    static int getRandomBossId() { return 1; }
    static int getMaxDisplayRound(const StageAsset&) { return 1; }
    static int getTotalEnemyInStage(const StageAsset&) { return 0; }
    static const EnemySkillAsset* getEnemySkillAsset(EnemySkillType) { return nullptr; }

    static constexpr const char* kSpeedBoostKey = "BattleSession_SpeedBoostApplied";

private:
    static inline int stageId_ = 0;
    static inline OztGetter<float> timeGetter_;
    static inline OztGetter<float> deltaTimeGetter_;
    static inline float timeScale_ = 1.f;
    static inline float lastTimeScale_ = 1.f;
    static inline float screenToWorldFactor_ = 0.f;
    static inline std::vector<Enemy*> scratchFirst_;
    static inline std::vector<Enemy*> scratchSecond_;
    static inline std::vector<Enemy*> scratchThird_;
};

} // namespace Keldo
