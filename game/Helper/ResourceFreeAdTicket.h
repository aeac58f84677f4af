#pragma once
#include "Helper/StoredResource.h"

#include <vector>

namespace Keldo {

// One row of the diamond shop for free-ad tickets.
struct FreeAdTicketOffer {
    int amount = 0; // tickets bought
    int price = 0;  // diamonds paid
};

// Tickets that pay for a rewarded advert without watching it.
class ResourceFreeAdTicket : public StoredResource<ResourceFreeAdTicket> {
public:
    // (5, 300), (10, 500), (20, 900), in that order.
    static const std::vector<FreeAdTicketOffer>& offers();

    std::string getDisplayName() const override;
    // Redraws only the newest ticket widget on screen.
    void instanceRefreshUi() override;
};

} // namespace Keldo
