/*
 * Holds the free-ad ticket's shop rows, display name and refresh hook.
 */
#include "Helper/ResourceFreeAdTicket.h"

#include "Game/Accessories/UiResourceFreeAdTicket.h"

namespace Keldo {

const std::vector<FreeAdTicketOffer>& ResourceFreeAdTicket::offers() {
    // Built on the first call and kept until exit, so callers may hold the reference.
    static const std::vector<FreeAdTicketOffer> rows{{5, 300}, {10, 500}, {20, 900}};
    return rows;
}

std::string ResourceFreeAdTicket::getDisplayName() const { return "Free Ad Ticket"; }

void ResourceFreeAdTicket::instanceRefreshUi() {
    // With no widget present there is nothing to redraw.
    if (UiResourceFreeAdTicket* widget = UiResourceFreeAdTicket::instance()) widget->refresh();
}

} // namespace Keldo
