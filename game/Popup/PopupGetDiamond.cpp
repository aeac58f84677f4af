#include "Popup/PopupGetDiamond.h"

namespace Keldo {
} // namespace Keldo
