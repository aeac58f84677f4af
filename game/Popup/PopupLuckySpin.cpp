#include "Popup/PopupLuckySpin.h"

namespace Keldo {
} // namespace Keldo
