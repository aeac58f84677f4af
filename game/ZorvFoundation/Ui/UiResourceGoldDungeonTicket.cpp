/*
 * Takes both the count and the timed value from ResourceGoldDungeonTicket, so the two describe the
 * same ticket.
 */
#include "ZorvFoundation/Ui/UiResourceGoldDungeonTicket.h"

#include "Helper/ResourceGoldDungeonTicket.h"

namespace Keldo {

int64_t UiResourceGoldDungeonTicket::getValue() const { return ResourceGoldDungeonTicket::value(); }
const TimedValue& UiResourceGoldDungeonTicket::timedValue() const { return ResourceGoldDungeonTicket::instance(); }

} // namespace Keldo
