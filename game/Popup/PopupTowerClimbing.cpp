#include "Popup/PopupTowerClimbing.h"

namespace Keldo {

void PopupTowerClimbing::setData() {}
} // namespace Keldo
