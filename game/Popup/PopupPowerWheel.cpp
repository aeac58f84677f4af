#include "Popup/PopupPowerWheel.h"

namespace Keldo {

void PopupPowerWheel::setData() {}
} // namespace Keldo
