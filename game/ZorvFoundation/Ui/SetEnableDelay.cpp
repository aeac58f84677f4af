/*
 * Waits out the delay once, then enables the listed components, skipping references that yield
 * null.
 */
#include "ZorvFoundation/Ui/SetEnableDelay.h"

namespace Keldo {

void SetEnableDelay::onStart() { startSequence(enableLater()); }

Engine::Sequence SetEnableDelay::enableLater() {
    co_await Engine::waitSeconds(delay);
    for (const auto& ref : listBehaviour)
        if (Engine::Component* c = ref.get()) c->setEnabled(true);
}

} // namespace Keldo
