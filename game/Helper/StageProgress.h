#pragma once
#include "Helper/CurrentPick.h"
#include "Helper/StageInfo.h"
#include "ZorvFoundation/Utility/IHelperInit.h"
#include "ZorvFoundation/Utility/LazySingleton.h"

#include <string>
#include <vector>

namespace Keldo {

struct WorldMapInfo {
    std::string name;
    int stageCount = 0;
};

// The campaign's progress: the reached stage (every stage below it is completed), the lobby's
// selected stage, and per-stage records. Everything is class-wide except the selection, which
// init() binds from this object; before init the selection reads 0. Every write is saved at once.
class StageProgress : public IHelperInit, public LazySingleton<StageProgress> {
public:
    static constexpr int kPlayableStageCount = 6;
    static constexpr const char* kCompleteGameKey = "StageProgress_CompleteGameCount";

    void init() override;
    void lateInit() override {}

    CurrentPick<StageProgress> mCurrentPick;

    static int reachedIndex() { return reachedIndex_; }
    static int reachedNumber() { return reachedIndex_ + 1; }
    static int totalStageCount() { return totalStageCount_; }
    static int currentStageIndex();
    static const std::vector<WorldMapInfo>& listWorldMap();

    // Kept within the playable stages.
    static void setCurrentSelected(int index);
    // No only-upwards rule: the caller passes the index to unlock, up to kPlayableStageCount
    // (every stage won; the selection stays on the last stage). A value outside 0 to
    // kPlayableStageCount (a dungeon or tower id) is no campaign progress: logged and ignored.
    static void setReached(int index);

    static bool isReachedToStage(int stageIndex) { return stageIndex <= reachedIndex_; }
    static bool isStageCompleted(int index) { return index < reachedIndex_; }
    static TriState getReachingState(int stageIndex);
    // Chest 0 is the stage's completion chest; chest N > 0 the reward for reaching wave N.
    static TriState getRewardChestState(int stageIndex, int chestIndex);

    // An index past the last map lands on the last map's last position (map fields only).
    static StageInfo getStageInfo(int stageIndex);
    // The total of all map sizes when the record names no position of the list.
    static int getStageIndexFromStageInfo(const StageInfo& info);
    static int getRewardAmount(const StageInfo& info) { return 100 * (info.indexInMap + 1); }
    static std::string getStringStageDifficulty(int stageIndex);
    static std::vector<int> getListChestMilestone(int waveCount);

    static int getStageMaxPassedWaveNumber(int stageIndex);
    // Stores only a wave above the stored one.
    static void setStageMaxPassedWave(int stageIndex, int maxPassedWave);
    static bool isStageProgressionChestClaimed(int stageIndex, int chestIndex);
    static void setIsStageProgressionChestClaimed(int stageIndex, int chestIndex);
    static int getStageDefenseTime(int stageIndex);
    static void setStageDefenseTime(int stageIndex, int seconds);
    static float getStageRetainedPercent(int stageIndex);
    static void setStageRetainedPercent(int stageIndex, float percent);
    static int getLastPlayedStageIndex();
    static void setLastPlayedStageIndex(int stageIndex);
    static int getCompleteGameCount();
    static void increaseCompleteGameCount();

private:
    static inline int reachedIndex_ = 0;
    static inline int totalStageCount_ = 0;
    static inline CurrentPick<StageProgress>* currentPick_ = nullptr;
};

} // namespace Keldo
