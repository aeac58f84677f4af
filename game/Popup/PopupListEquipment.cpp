#include "Popup/PopupListEquipment.h"

namespace Keldo {
} // namespace Keldo
