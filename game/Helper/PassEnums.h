#pragma once
#include "AssetData/EnumNames.h"

namespace Keldo {

// Member names are part of store keys.
#define KELDO_MEMBERSHIP_TYPE_LIST(X) X(Standard, 0) X(Premium, 1)
KELDO_DATA_ENUM(MembershipType, KELDO_MEMBERSHIP_TYPE_LIST)

#define KELDO_BATTLE_PASS_TIER_LIST(X) X(Free, 0) X(Standard, 1) X(Premium, 2)
KELDO_DATA_ENUM(BattlePassTier, KELDO_BATTLE_PASS_TIER_LIST)

// The two tracks of a day-reward pass.
#define KELDO_PRICE_KIND_LIST(X) X(Free, 0) X(Iap, 1)
KELDO_DATA_ENUM(PriceKind, KELDO_PRICE_KIND_LIST)

} // namespace Keldo
