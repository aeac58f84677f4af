/*
 * Forwards a message to the global canvas; without a canvas the message is dropped.
 */
#include "ZorvFoundation/Utility/ToastAgent.h"

#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void ToastAgent::show(const std::string& message) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(message, 1.5f);
}

} // namespace Keldo
