#pragma once
#include <cstdint>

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

// The three states of a stage or chest, shared with the three-state widgets.
enum class TriState : int32_t { State1 = 0, State2 = 1, State3 = 2 };

} // namespace Keldo
