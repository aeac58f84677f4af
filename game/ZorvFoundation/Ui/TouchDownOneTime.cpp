/*
 * Runs the stored action on each press and switches presses on or off through the image's raycast
 * flag.
 */
#include "ZorvFoundation/Ui/TouchDownOneTime.h"

namespace Keldo {

void TouchDownOneTime::onPointerDown(Engine::PointerEventData&) {
    if (onTouchDown) onTouchDown();
}

void TouchDownOneTime::setInteractable(bool isInteractable) {
    if (image) image->setRaycastTarget(isInteractable);
}

} // namespace Keldo
