/*
 * Supplies the soul dungeon ticket's display name and forwards refresh requests to the widget
 * class named for diamond dungeon tickets.
 */
#include "Helper/ResourceSoulDungeonTicket.h"

#include "ZorvFoundation/Ui/UiResourceDiamondDungeonTicket.h"

namespace Keldo {

std::string ResourceSoulDungeonTicket::getDisplayName() const { return "Soul Dungeon Ticket"; }

void ResourceSoulDungeonTicket::instanceRefreshUi() { UiResourceDiamondDungeonTicket::refreshAll(); }

} // namespace Keldo
