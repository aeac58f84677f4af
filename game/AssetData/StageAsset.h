#pragma once
#include <string>
#include <vector>

#include "AssetData/BattleEnums.h"
#include "AssetData/IdAsset.h"
#include "AssetData/OrderedMap.h"
#include "AssetData/PackageItem.h"

namespace Keldo {

// One round of a stage's board. Tile i gets listTileEvent[i]; tiles past its end get no event.
struct RoundAsset {
    int idBattleMap = 0; // battleground template of the round's fights
    std::string bg;        // sprite name
    std::string wall;      // sprite name
    std::string connector; // sprite name
    std::string emptyPrefab;        // template name
    std::vector<std::string> floor; // sprite names
    std::vector<std::string> decor; // template names
    bool roundBoss = false;
    int boss = 0; // enemy id
    std::vector<int> listElite;  // enemy ids
    std::vector<int> listMinion; // enemy ids
    std::vector<TileEventType> listTileEvent;
};

// The wave chests of a stage: key = the wave that must have been passed, value = the chest.
struct StageAchievementAsset : IdAsset {
    std::string bgStage;      // sprite name
    std::string previewStage; // sprite name
    std::string nameStage;
    OrderedMap<int, ListPackageItem> mapReward;
};

// One stage of the world map, found by stage id. Its wave chests are a registry asset.
struct StageAsset {
    std::string displayName;
    std::vector<RoundAsset> listRoundAsset; // in play order
    std::vector<PackageItem> listReward;    // result rewards, scaled by the result percentage
    const StageAchievementAsset* stageAchievementAsset = nullptr;
};

// A reward for reaching a wave against a boss.
struct WaveRewardAsset {
    int requiredWave = 0;
    int bossId = 0; // enemy id
    PackageItem reward;
};

struct ListWaveRewardAsset {
    std::vector<WaveRewardAsset> listAsset;
};

} // namespace Keldo
