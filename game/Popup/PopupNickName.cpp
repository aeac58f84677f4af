#include "Popup/PopupNickName.h"

namespace Keldo {
} // namespace Keldo
