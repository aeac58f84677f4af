/*
 * Raises the carried star by one, up to Player::kMaxCardStar.
 */
#include "Game/Core/MagicCardStatus.h"

#include <algorithm>

#include "Game/Core/Player.h"

namespace Keldo {

void MagicCardStatus::updateStar() { starCount = std::min(starCount + 1, Player::kMaxCardStar); }

} // namespace Keldo
