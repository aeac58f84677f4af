/*
 * Binds the ticket counter to ResourceTimeDungeonTicket, which supplies both the count and the
 * countdown's timed value.
 */
#include "ZorvFoundation/Ui/UiResourceTimeDungeonTicket.h"

#include "Helper/ResourceTimeDungeonTicket.h"

namespace Keldo {

int64_t UiResourceTimeDungeonTicket::getValue() const { return ResourceTimeDungeonTicket::value(); }
const TimedValue& UiResourceTimeDungeonTicket::timedValue() const { return ResourceTimeDungeonTicket::instance(); }

} // namespace Keldo
