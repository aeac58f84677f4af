/*
 * Fills a step's group and skip button by looking them up from its object.
 */
#include "ZorvFoundation/Utility/TutorialItem.h"

namespace Keldo {

void TutorialItem::reset() {
    canvasGroup = getComponent<Engine::CanvasGroup>();
    buttonSkip = getComponentInChildren<Engine::Button>(true);
}

} // namespace Keldo
