/*
 * Forwards a message with the fixed kLifeTime to the toast call of the global canvas.
 */
#include "ZorvFoundation/Ui/ToastMessenger.h"

#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void ToastMessenger::showToast(const std::string& message) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(message, kLifeTime);
}

} // namespace Keldo
