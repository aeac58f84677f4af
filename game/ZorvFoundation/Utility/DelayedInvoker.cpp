/*
 * Enabling schedules a call that reads the callback through `this` when it fires.
 */
#include "ZorvFoundation/Utility/DelayedInvoker.h"

namespace Keldo {

void DelayedInvoker::onEnable() {
    invoke([this] { callback.invoke(); }, delay);
}

} // namespace Keldo
