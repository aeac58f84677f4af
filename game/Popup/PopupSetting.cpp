#include "Popup/PopupSetting.h"

namespace Keldo {
} // namespace Keldo
