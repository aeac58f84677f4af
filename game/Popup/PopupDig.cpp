#include "Popup/PopupDig.h"

namespace Keldo {

void PopupDig::setData() {}
} // namespace Keldo
