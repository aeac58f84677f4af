/*
 * Keeps one number per dungeon, the count of cleared stages, and derives stage states, raid
 * rewards and stage ids from it or from fixed tables. init must run before the counts are used,
 * because it gives the store its key. Stage indexes start at 0, so the count is also the index of
 * the next stage to play.
 */
#include "Helper/DungeonProgress.h"

#include <algorithm>
#include <limits>

namespace Keldo {

void DungeonProgress::init() {
    // A fresh store: its key is built by init and must not gather the suffix twice.
    clearedStore() = LevelStore();
    clearedStore().init({}, std::numeric_limits<int>::max(), {PrefKey(PrefKeyFamily::DungeonClearedWave)});
}

LevelStore& DungeonProgress::clearedStore() {
    static LevelStore store;
    return store;
}

// The type is shifted by one so that entry ids start at 1: Gold 1, Soul 2, Time 3. The setter must
// use the same shift.
int DungeonProgress::getMaxClearedStage(DungeonType type) { return clearedStore().getLevel(int(type) + 1, 0); }

// The early return is what keeps the count from falling: after 7 cleared stages, replaying wave 4
// writes nothing.
void DungeonProgress::setClearedStageValidated(DungeonType type, int waveId) {
    if (waveId <= getMaxClearedStage(type)) return;
    clearedStore().setLevel(int(type) + 1, waveId);
}

// With 3 stages cleared, indexes 0 to 2 give State3, index 3 gives State2 and index 4 onwards
// gives State1.
TriState DungeonProgress::getClearedState(DungeonType type, int stageIndex) {
    const int cleared = getMaxClearedStage(type);
    if (stageIndex > cleared) return TriState::State1;
    if (stageIndex == cleared) return TriState::State2;
    return TriState::State3;
}

MinMax DungeonProgress::rewardPerWave(DungeonType type) {
    switch (type) {
    case DungeonType::Gold: return {800.f, 1200.f};
    case DungeonType::Soul: return {3.f, 6.f};
    case DungeonType::Time: return {0.5f, 0.5f};
    }
    // Reached only by a value outside the enumeration.
    return {};
}

MinMaxInt DungeonProgress::getDungeonRewardRange(DungeonType type, int wave) {
    // Scaling happens in float and truncation comes last, so Time at wave 3 gives 1.5 and then 1,
    // not three times a truncated 0.5.
    return MinMaxInt(rewardPerWave(type) * float(wave));
}

MinMaxInt DungeonProgress::getRaidRewardRange(DungeonType type) {
    const int cleared = getMaxClearedStage(type);
    // With nothing cleared the wave is 0, so both bounds are 0 and the raise below is skipped.
    MinMaxInt range = getDungeonRewardRange(type, cleared);
    // A ticket spent on a cleared dungeon always pays: the time dungeon's half bean a stage would
    // truncate to nothing on its first stage.
    if (cleared > 0) {
        range.min = std::max(range.min, 1);
        range.max = std::max(range.max, 1);
    }
    return range;
}

CurrencyType DungeonProgress::dungeonTypeToCurrency(DungeonType type) {
    switch (type) {
    case DungeonType::Gold: return CurrencyType::GoldDungeonTicket;
    case DungeonType::Soul: return CurrencyType::SoulDungeonTicket;
    case DungeonType::Time: return CurrencyType::TimeDungeonTicket;
    }
    return CurrencyType::GoldDungeonTicket;
}

RewardType DungeonProgress::dungeonTypeToRewardType(DungeonType type) {
    switch (type) {
    case DungeonType::Soul: return RewardType::MagicRune;
    case DungeonType::Time: return RewardType::RedBean;
    default: return RewardType::Gold;
    }
}

// Undoes idBase by integer division: Soul ids start at 2001, and 2005 / 1000 - 1 gives 1, which is
// Soul.
DungeonType DungeonProgress::getDungeonType(int stageId) { return DungeonType(stageId / 1000 - 1); }

const std::vector<DungeonMapSize>& DungeonProgress::listMap(DungeonType type) {
    static const std::vector<DungeonMapSize> goldAndSoul = {{10}};
    static const std::vector<DungeonMapSize> time = {{1}};
    return type == DungeonType::Time ? time : goldAndSoul;
}

StageInfo DungeonProgress::getStageInfo(DungeonType type, int stageIndex) {
    const auto& maps = listMap(type);
    const int base = idBase(type);
    StageInfo info;
    info.stageIndex = stageIndex;
    info.stageId = base + stageIndex;
    // The map position has to be filled in before the next line, which builds mapId from mapIndex.
    placeOnMaps(info, maps);
    info.mapId = base + info.mapIndex;
    return info;
}

StageInfo DungeonProgress::getStageInfo(DungeonType type, int mapIndex, int indexInMap) {
    const auto& maps = listMap(type);
    const int base = idBase(type);
    int sum = 0;
    for (int i = 0; i < int(maps.size()); ++i) {
        // sum holds the stages of the maps before this one, so sum + indexInMap is the index
        // within the whole dungeon. Gold map 0, position 4 gives stage index 4 and stage id 1005.
        if (i == mapIndex && indexInMap >= 0 && indexInMap < maps[i].stageCount)
            return {sum + indexInMap, base + sum + indexInMap, mapIndex, indexInMap, base + mapIndex};
        sum += maps[i].stageCount;
    }
    return {};
}

std::string DungeonProgress::getDungeonName(DungeonType type) {
    return std::string(enumName(type)) + " Dungeon";
}

} // namespace Keldo
