#include "Popup/PopupMembership.h"

namespace Keldo {
} // namespace Keldo
