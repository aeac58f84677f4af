#include "ZorvFoundation/Utility/AutoInactiveTimer.h"

#include "ZorvFoundation/Utility/BehaviourExtensions.h"

namespace Keldo {

void AutoInactiveTimer::onEnable() {
    BehaviourExtensions::invokeDelayed(this, time, [this] { BehaviourExtensions::setActiveFalse(gameObject()); });
}

} // namespace Keldo
