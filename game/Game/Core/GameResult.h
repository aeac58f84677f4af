#pragma once

namespace Keldo {

// How a run ended.
enum class GameResult { None = 0, Win = 1, Lose = 2 };

} // namespace Keldo
