/*
 * Declares the soul dungeon ticket by binding the shared ticket template to the
 * DiamondDungeonTicketInterval timed reward.
 */
#pragma once
#include "Helper/DungeonTicketResource.h"

namespace Keldo {

class ResourceSoulDungeonTicket : public DungeonTicketResource<ResourceSoulDungeonTicket, TimedRewardId::DiamondDungeonTicketInterval> {
public:
    std::string getDisplayName() const override;
    void instanceRefreshUi() override;
};

} // namespace Keldo
