/*
 * Takes both the count and the timed value from ResourceSoulDungeonTicket, so the two describe the
 * same ticket.
 */
#include "ZorvFoundation/Ui/UiResourceDiamondDungeonTicket.h"

#include "Helper/ResourceSoulDungeonTicket.h"

namespace Keldo {

int64_t UiResourceDiamondDungeonTicket::getValue() const { return ResourceSoulDungeonTicket::value(); }
const TimedValue& UiResourceDiamondDungeonTicket::timedValue() const { return ResourceSoulDungeonTicket::instance(); }

} // namespace Keldo
