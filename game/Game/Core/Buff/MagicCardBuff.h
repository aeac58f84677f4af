#pragma once
#include "Game/Core/Buff/BuffHolder.h"

namespace Keldo {

// The run player's magic-card bonuses.
class MagicCardBuff : public BuffHolder {};

} // namespace Keldo
