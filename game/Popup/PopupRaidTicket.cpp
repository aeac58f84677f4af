#include "Popup/PopupRaidTicket.h"

namespace Keldo {
} // namespace Keldo
