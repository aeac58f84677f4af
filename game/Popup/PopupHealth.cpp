#include "Popup/PopupHealth.h"

namespace Keldo {

void PopupHealth::setData() {}
} // namespace Keldo
