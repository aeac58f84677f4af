/*
 * Turns elapsed recovery steps into stamina or raid tickets. Both versions count the steps off the
 * schedule, raise the balance up to its cap, clear what is still due once full, and refresh the
 * display last so that it shows the new balance.
 */
#include "Meta/StaminaRecoverMeta.h"

#include <algorithm>
#include <cstdint>

#include "Helper/ResourceRaidTicket.h"
#include "Helper/StaminaStore.h"
#include "Helper/TimedRewardSchedule.h"
#include "ZorvFoundation/Ui/UiResourceStamina.h"

namespace Keldo {

bool StaminaRecoverMeta::isFull() const { return StaminaStore::isFullStamina(); }

void StaminaRecoverMeta::addSteps(int steps) {
    if (steps < 1) return;
    TimedRewardSchedule::countToNextReward(TimedRewardId::Stamina, steps);
    // The sum is taken in 64 bits so a large step count cannot overflow before the cap applies.
    const int64_t raised = int64_t(StaminaStore::stamina()) + int64_t(steps) * kStaminaPerStep;
    const int capped = int(std::min<int64_t>(raised, StaminaStore::hudLimit()));
    // A balance already above the cap is kept: with a cap of 30, 28 plus one step becomes 30, but
    // 40 stays 40.
    StaminaStore::setStamina(std::max(capped, StaminaStore::stamina()));
    // Steps still due past the cap are dropped, not kept for after the next spend.
    if (StaminaStore::isFullStamina()) TimedRewardSchedule::clearRemainingReward(TimedRewardId::Stamina);
    UiResourceStamina::refreshAll();
}

bool MetaRecoverRaidTicket::isFull() const { return ResourceRaidTicket::instance().isFull(); }

void MetaRecoverRaidTicket::addSteps(int steps) {
    if (steps < 1) return;
    ResourceRaidTicket& tickets = ResourceRaidTicket::instance();
    TimedRewardSchedule::countToNextReward(TimedRewardId::RaidTicket, steps);
    const int64_t raised = int64_t(tickets.instanceValue) + steps;
    const int capped = int(std::min<int64_t>(raised, ResourceRaidTicket::kLimit));
    tickets.instanceSetValue(std::max(capped, tickets.instanceValue), true);
    if (tickets.isFull()) TimedRewardSchedule::clearRemainingReward(TimedRewardId::RaidTicket);
    tickets.instanceRefreshUi();
}

} // namespace Keldo
