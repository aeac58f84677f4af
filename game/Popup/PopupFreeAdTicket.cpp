#include "Popup/PopupFreeAdTicket.h"

namespace Keldo {
} // namespace Keldo
