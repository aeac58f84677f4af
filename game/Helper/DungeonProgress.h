#pragma once
#include "AssetData/EconomyEnums.h"
#include "AssetData/EnumNames.h"
#include "Helper/LevelStore.h"
#include "Helper/StageInfo.h"
#include "ZorvFoundation/Utility/IHelperInit.h"
#include "ZorvFoundation/Utility/LazySingleton.h"
#include "ZorvFoundation/Utility/MinMax.h"

#include <string>
#include <vector>

namespace Keldo {

#define KELDO_DUNGEON_TYPE_LIST(X) X(Gold, 0) X(Soul, 1) X(Time, 2)
KELDO_DATA_ENUM(DungeonType, KELDO_DUNGEON_TYPE_LIST)

struct DungeonMapSize {
    int stageCount = 0;
};

// The three dungeons' progress: how many stages (waves) of each are cleared, how their stages are
// numbered (type x 1000 + 1001 + index), what a cleared wave pays and which ticket and reward
// belong to each. The cleared counts live in a level store (id = type + 1) set up by init();
// they only grow. Every write is saved at once.
class DungeonProgress : public IHelperInit, public LazySingleton<DungeonProgress> {
public:
    void init() override;
    void lateInit() override {}

    static int getMaxClearedStage(DungeonType type);
    // Stores waveId only when it is above the current count.
    static void setClearedStageValidated(DungeonType type, int waveId);
    static bool isReachedToStage(DungeonType type, int stageIndex) { return stageIndex < getMaxClearedStage(type); }
    // State2 is the next stage to play, State3 a cleared one.
    static TriState getClearedState(DungeonType type, int stageIndex);
    static int getTimeDungeonBestScore() { return getMaxClearedStage(DungeonType::Time); }

    // The type's reward per wave times wave, each bound truncated toward zero.
    static MinMaxInt getDungeonRewardRange(DungeonType type, int wave);
    // Per ticket: the range of the highest cleared stage, each bound at least 1 once a stage is cleared.
    static MinMaxInt getRaidRewardRange(DungeonType type);
    static MinMax rewardPerWave(DungeonType type);

    static CurrencyType dungeonTypeToCurrency(DungeonType type);
    static RewardType dungeonTypeToRewardType(DungeonType type);
    // stageId / 1000 - 1: a campaign id gives -1, which names no dungeon.
    static DungeonType getDungeonType(int stageId);

    // Past the end of the type's maps: the last map's last position, ids still from the index.
    static StageInfo getStageInfo(DungeonType type, int stageIndex);
    // All zero when the type's maps hold no such position.
    static StageInfo getStageInfo(DungeonType type, int mapIndex, int indexInMap);
    static std::string getDungeonName(DungeonType type);

    static const std::vector<DungeonMapSize>& listMap(DungeonType type);
    static int idBase(DungeonType type) { return int(type) * 1000 + 1001; }
    static LevelStore& clearedStore();
};

} // namespace Keldo
