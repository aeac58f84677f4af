#pragma once
#include "Meta/MetaRecoverWatch.h"

namespace Keldo {

// 5 stamina for every half hour, up to the stamina cap (hudLimit).
class StaminaRecoverMeta : public MetaRecoverWatch<StaminaRecoverMeta> {
public:
    KELDO_CLONEABLE(StaminaRecoverMeta)
    StaminaRecoverMeta() = default;

    static constexpr int kStaminaPerStep = 5;

protected:
    StaminaRecoverMeta(const StaminaRecoverMeta&) = default;
    TimedRewardId timedId() const override { return TimedRewardId::Stamina; }
    bool isFull() const override;
    void addSteps(int steps) override;
};

// 1 raid ticket for every 3 hours, up to 10.
class MetaRecoverRaidTicket : public MetaRecoverWatch<MetaRecoverRaidTicket> {
public:
    KELDO_CLONEABLE(MetaRecoverRaidTicket)
    MetaRecoverRaidTicket() = default;

protected:
    MetaRecoverRaidTicket(const MetaRecoverRaidTicket&) = default;
    TimedRewardId timedId() const override { return TimedRewardId::RaidTicket; }
    bool isFull() const override;
    void addSteps(int steps) override;
};

} // namespace Keldo
