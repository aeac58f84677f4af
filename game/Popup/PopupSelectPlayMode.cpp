#include "Popup/PopupSelectPlayMode.h"

namespace Keldo {
} // namespace Keldo
