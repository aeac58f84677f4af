#include "Popup/PopupSettingInGame.h"

namespace Keldo {
} // namespace Keldo
