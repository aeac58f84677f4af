#include "Popup/PopupQuest.h"

namespace Keldo {
} // namespace Keldo
