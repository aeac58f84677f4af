#include "ZorvFoundation/Utility/DelayedInvoker.h"

namespace Keldo {

void DelayedInvoker::onEnable() { startSequence(invokeAfterDelay()); }

Engine::Sequence DelayedInvoker::invokeAfterDelay() {
    co_await Engine::waitSeconds(delay);
    callback.invoke();
}

} // namespace Keldo
