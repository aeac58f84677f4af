#include "Popup/PopupGetIngameCoin.h"

namespace Keldo {
} // namespace Keldo
