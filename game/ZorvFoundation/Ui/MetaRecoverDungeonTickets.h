/*
 * Binds the recovery loop of MetaRecoverResourceOverTime to three ticket counters, one subclass
 * each. The base's onCreate asks createResourceHelper for the counter and keeps its address;
 * crediting and timing happen in the base.
 */
#pragma once
#include "Helper/ResourceGoldDungeonTicket.h"
#include "Helper/ResourceSoulDungeonTicket.h"
#include "Helper/ResourceTimeDungeonTicket.h"
#include "ZorvFoundation/Ui/MetaRecoverResourceOverTime.h"

namespace Keldo {

// The three dungeons' entry tickets, refilled up to 3 by their schedule rows.
class MetaRecoverDiamondDungeonTicket : public MetaRecoverResourceOverTime<ResourceSoulDungeonTicket> {
public:
    KELDO_CLONEABLE(MetaRecoverDiamondDungeonTicket)
    MetaRecoverDiamondDungeonTicket() = default;

protected:
    // Must return a long-lived object, since the base stores its address: a local would leave that
    // pointer dangling.
    ResourceSoulDungeonTicket& createResourceHelper() override { return ResourceSoulDungeonTicket::instance(); }
};

// A different T gives a different singleton base, so the recoverers do not share one instance
// type.
class MetaRecoverGoldDungeonTicket : public MetaRecoverResourceOverTime<ResourceGoldDungeonTicket> {
public:
    KELDO_CLONEABLE(MetaRecoverGoldDungeonTicket)
    MetaRecoverGoldDungeonTicket() = default;

protected:
    ResourceGoldDungeonTicket& createResourceHelper() override { return ResourceGoldDungeonTicket::instance(); }
};

// The Eternal recoverer credits ResourceTimeDungeonTicket, just as the Diamond one credits
// ResourceSoulDungeonTicket.
class MetaRecoverEternalDungeonTicket : public MetaRecoverResourceOverTime<ResourceTimeDungeonTicket> {
public:
    KELDO_CLONEABLE(MetaRecoverEternalDungeonTicket)
    MetaRecoverEternalDungeonTicket() = default;

protected:
    ResourceTimeDungeonTicket& createResourceHelper() override { return ResourceTimeDungeonTicket::instance(); }
};

} // namespace Keldo
