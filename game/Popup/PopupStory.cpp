#include "Popup/PopupStory.h"

namespace Keldo {
} // namespace Keldo
