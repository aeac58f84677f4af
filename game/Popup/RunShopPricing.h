#pragma once
#include "AssetData/BattleEnums.h"

namespace Keldo {

// Run-coin prices of the camp's heroes and the card shop's cards: the grade price, lowered by
// the Discount bonus card's first value while one is held in the bonus-card slots.
namespace RunShopPricing {
bool discountHeld();
float discountedPrice(Grade grade);
} // namespace RunShopPricing

} // namespace Keldo
