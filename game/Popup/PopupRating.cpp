#include "Popup/PopupRating.h"

namespace Keldo {
} // namespace Keldo
