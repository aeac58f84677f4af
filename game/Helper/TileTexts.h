#pragma once
#include <string>
#include <vector>

#include "AssetData/BattleEnums.h"

namespace Keldo {

// Display texts of the board's tile events. Stateless.
class TileTexts {
public:
    TileTexts() = delete;

    // One text per event Empty to TowerClimbing; empty for None, Sacrifice and unknown values.
    static std::string getNameTile(TileEventType eventType);
    static std::string getDescriptionTile(TileEventType eventType);
    static int getEnemyCountBattle(TileEventType eventType);
    // A new list each call (Coin, Crock, Treasure1): the events a statue of fortune can turn a tile into.
    static std::vector<TileEventType> getTileEventCanInStatueOfFortune();
};

} // namespace Keldo
