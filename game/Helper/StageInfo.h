#pragma once
#include <cstdint>
#include <vector>

namespace Keldo {

// Where a stage sits: its running index over all maps of its kind, its id, its map and its place
// in that map. Campaign ids are index + 1; dungeon ids are type x 1000 + 1001 + index.
struct StageInfo {
    int32_t stageIndex = 0;
    int32_t stageId = 0;
    int32_t mapIndex = 0;
    int32_t indexInMap = 0;
    int32_t mapId = 0;

    bool operator==(const StageInfo&) const = default;
};

// Sets info's map and place in it from info.stageIndex, over maps that each hold `stageCount`
// stages in order; an index past the end lands on the last stage of the last map.
template <typename Map> void placeOnMaps(StageInfo& info, const std::vector<Map>& maps) {
    if (maps.empty()) return;
    info.mapIndex = int(maps.size()) - 1;
    info.indexInMap = maps.back().stageCount - 1;
    int sum = 0;
    for (int i = 0; i < int(maps.size()); ++i) {
        sum += maps[i].stageCount;
        if (sum > info.stageIndex) {
            info.mapIndex = i;
            info.indexInMap = info.stageIndex - (sum - maps[i].stageCount);
            return;
        }
    }
}

// The three states of a stage or chest, shared with the three-state widgets.
enum class TriState : int32_t { State1 = 0, State2 = 1, State3 = 2 };

} // namespace Keldo
