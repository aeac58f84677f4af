#include "Popup/PopupNewCard.h"

namespace Keldo {
} // namespace Keldo
