/*
 * Supplies the time dungeon ticket's display name and forwards refresh requests to its widget
 * class.
 */
#include "Helper/ResourceTimeDungeonTicket.h"

#include "ZorvFoundation/Ui/UiResourceTimeDungeonTicket.h"

namespace Keldo {

std::string ResourceTimeDungeonTicket::getDisplayName() const { return "Time Dungeon Ticket"; }

void ResourceTimeDungeonTicket::instanceRefreshUi() { UiResourceTimeDungeonTicket::refreshAll(); }

} // namespace Keldo
