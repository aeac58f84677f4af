#pragma once

namespace Keldo {

// The boss of a lost boss-world fight, kept as values: the battle scene that held it may go.
struct SavedEnemy {
    int id = 0;
    float hp = 0;
    float maxHp = 0;
};

} // namespace Keldo
