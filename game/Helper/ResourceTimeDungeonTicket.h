/*
 * Declares the time dungeon ticket by binding the shared ticket template to the
 * EternalDungeonTicketInterval timed reward.
 */
#pragma once
#include "Helper/DungeonTicketResource.h"

namespace Keldo {

class ResourceTimeDungeonTicket : public DungeonTicketResource<ResourceTimeDungeonTicket, TimedRewardId::EternalDungeonTicketInterval> {
public:
    std::string getDisplayName() const override;
    void instanceRefreshUi() override;
};

} // namespace Keldo
