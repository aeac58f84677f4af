#include "Popup/PopupBuyEnergy.h"

namespace Keldo {
} // namespace Keldo
