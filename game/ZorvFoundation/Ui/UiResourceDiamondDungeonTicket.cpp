#include "ZorvFoundation/Ui/UiResourceDiamondDungeonTicket.h"

#include "Helper/ResourceSoulDungeonTicket.h"

namespace Keldo {

int UiResourceDiamondDungeonTicket::getValue() const { return ResourceSoulDungeonTicket::value(); }

} // namespace Keldo
