#include "Game/Accessories/UiResourceFreeAdTicket.h"

#include "Helper/ResourceFreeAdTicket.h"

namespace Keldo {

int64_t UiResourceFreeAdTicket::getValue() const { return ResourceFreeAdTicket::value(); }

} // namespace Keldo
