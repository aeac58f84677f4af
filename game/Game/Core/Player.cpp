#include "Game/Core/Player.h"

namespace Keldo {

int Player::getCardStar(const MagicCardAsset& card) const {
    for (const RMagicCard& held : listCardStarHolder)
        if (held.magicCardAsset == &card) return held.starCount;
    return 0;
}

} // namespace Keldo
