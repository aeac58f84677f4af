#include "Popup/PopupGameOver.h"

namespace Keldo {
} // namespace Keldo
