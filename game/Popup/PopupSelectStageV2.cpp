#include "Popup/PopupSelectStageV2.h"

namespace Keldo {
} // namespace Keldo
