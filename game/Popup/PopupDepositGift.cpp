#include "Popup/PopupDepositGift.h"

namespace Keldo {
} // namespace Keldo
