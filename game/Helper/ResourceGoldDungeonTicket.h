/*
 * Declares the gold dungeon ticket by binding the shared ticket template to the
 * GoldDungeonTicketInterval timed reward.
 */
#pragma once
#include "Helper/DungeonTicketResource.h"

namespace Keldo {

class ResourceGoldDungeonTicket : public DungeonTicketResource<ResourceGoldDungeonTicket, TimedRewardId::GoldDungeonTicketInterval> {
public:
    std::string getDisplayName() const override;
    void instanceRefreshUi() override;
};

} // namespace Keldo
