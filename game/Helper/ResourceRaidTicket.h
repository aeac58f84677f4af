#pragma once
#include "Helper/StoredResource.h"
#include "Helper/TimedRewardId.h"

namespace Keldo {

// Raid tickets, 10 on a first run and regenerated (outside this class) up to 10 by the
// RaidTicket schedule row. Every stored change raises RaidTicketUpdatedEvent; spending from
// full first restarts that row's clock with no steps banked.
class ResourceRaidTicket : public StoredResource<ResourceRaidTicket> {
public:
    static constexpr int kLimit = 10;
    static constexpr TimedRewardId kTimedId = TimedRewardId::RaidTicket;

    bool isFull() const { return instanceValue >= kLimit; }

    std::string getDisplayName() const override;
    int getDefaultValue() const override { return kLimit; }
    void instanceUpdate(int amount, bool alsoSave) override;
    void instanceSetValue(int newValue, bool alsoSave) override;
    void instanceRefreshUi() override;
};

} // namespace Keldo
