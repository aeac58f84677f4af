#pragma once
#include "AssetData/EnumNames.h"

namespace Keldo {

// What a claim popup shows as claimed.
#define KELDO_CLAIM_REWARD_TYPE_LIST(X) X(IngameGold, 0) X(Energy, 1) X(Diamond, 2) X(FreeAdTicket, 3)
KELDO_DATA_ENUM(ClaimRewardType, KELDO_CLAIM_REWARD_TYPE_LIST)

} // namespace Keldo
