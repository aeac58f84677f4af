/*
 * Supplies the gold dungeon ticket's display name and forwards refresh requests to its widget
 * class.
 */
#include "Helper/ResourceGoldDungeonTicket.h"

#include "ZorvFoundation/Ui/UiResourceGoldDungeonTicket.h"

namespace Keldo {

std::string ResourceGoldDungeonTicket::getDisplayName() const { return "Gold Dungeon Ticket"; }

void ResourceGoldDungeonTicket::instanceRefreshUi() { UiResourceGoldDungeonTicket::refreshAll(); }

} // namespace Keldo
