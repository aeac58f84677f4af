/*
 * Looks up a grade's price and takes the held Discount card's first value off as a fraction: a
 * price of 200 with a value of 0.25 gives 150.
 */
#include "Popup/RunShopPricing.h"

#include "Game/Accessories/UiInGameHole.h"
#include "Helper/BattleSession.h"
#include "Helper/BonusCardRules.h"

namespace Keldo::RunShopPricing {

bool discountHeld() {
    UiInGameHole* hole = UiInGameHole::instance();
    return hole && hole->hasBonusCard(BonusCardId::Discount);
}

float discountedPrice(Grade grade) {
    const float price = float(BattleSession::getPrice(grade));
    if (!discountHeld()) return price;
    return price * (1.f - BonusCardRules::getFirstValueBuff(BonusCardId::Discount));
}

} // namespace Keldo::RunShopPricing
