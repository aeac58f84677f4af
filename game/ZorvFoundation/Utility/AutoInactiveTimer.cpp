/*
 * Schedules the switch-off through the component's invoke, anew at every enabling.
 */
#include "ZorvFoundation/Utility/AutoInactiveTimer.h"

namespace Keldo {

void AutoInactiveTimer::onEnable() {
    invoke([this] { gameObject()->setActive(false); }, time);
}

} // namespace Keldo
