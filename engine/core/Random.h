#pragma once
#include <cstdint>

namespace Keldo::Engine {

// The one shared uniform generator of the game. Deterministic for a given seed
// (xoshiro256**, seeded through splitmix64), so tests and `--seed` replay exactly.
class Random {
public:
    static void seed(uint64_t seed);
    // [lo, hi): the upper end is excluded; returns lo when hi <= lo.
    static int range(int lo, int hi);
    // [lo, hi]: both ends can be drawn.
    static float range(float lo, float hi);
    // [0, 1], both ends included.
    static float value();
    static uint64_t nextU64();
    // How many draws have been made since the last seed; lets tests check "draws exactly N".
    static uint64_t drawCount();
};

} // namespace Keldo::Engine
