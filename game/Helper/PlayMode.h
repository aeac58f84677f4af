/*
 * Tags a run with its kind; QuestProgress counts Stage and Dungeon runs.
 */
#pragma once

namespace Keldo {

enum class PlayMode : int { None = 0, Stage = 1, Dungeon = 2, MagicTower = 3, Difficulty = 4 };

} // namespace Keldo
