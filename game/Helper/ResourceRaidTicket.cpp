/*
 * Ties changes of the raid ticket counter to its regeneration schedule and to the event bus.
 */
#include "Helper/ResourceRaidTicket.h"

#include "Helper/TimedRewardSchedule.h"
#include "Helper/UiResourceRaidTicket.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"

namespace Keldo {

std::string ResourceRaidTicket::getDisplayName() const { return "Raid Ticket"; }

void ResourceRaidTicket::instanceUpdate(int amount, bool alsoSave) {
    // Fullness is tested before the base call changes the value: spending 1 at 10 clears the row's
    // remainder, spending 1 at 9 leaves it running.
    if (amount < 0 && isFull()) TimedRewardSchedule::clearRemainingReward(kTimedId);
    StoredResource::instanceUpdate(amount, alsoSave);
}

void ResourceRaidTicket::instanceSetValue(int newValue, bool alsoSave) {
    StoredResource::instanceSetValue(newValue, alsoSave);
    EventBus::TriggerEvent(RaidTicketUpdatedEvent{});
}

void ResourceRaidTicket::instanceRefreshUi() { UiResourceRaidTicket::refreshAll(); }

} // namespace Keldo
