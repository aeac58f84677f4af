#include "Popup/PopupVillage.h"

#include "Popup/PopupMercenaryCamp.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void PopupVillage::setData() {}

void PopupVillage::onPopupAction(PopupAction step) {
    if (step != PopupAction::Closed) return;
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
        canvas->clearPopupCache(CanvasGlobal::popupKey<PopupMercenaryCamp>());
}
} // namespace Keldo
