#pragma once
#include <vector>

#include "AssetData/MagicCardAsset.h"
#include "Game/Core/RMagicCard.h"
#include "engine/scene/Component.h"

namespace Keldo {

// The state of a player inside one run. Only the held magic cards so far.
class Player : public Engine::Component {
public:
    KELDO_CLONEABLE(Player)
    Player() = default;

    // The star count of the first held card of that asset; 0 when it is not held.
    int getCardStar(const MagicCardAsset& card) const;

    // In the order gained, at most one per card asset.
    std::vector<RMagicCard> listCardStarHolder;

protected:
    Player(const Player&) = default;
};

} // namespace Keldo
