#include "Popup/PopupStory.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void registerPopupStoryLook() { PopupLook::thin<PopupStory>("Story"); }

void showPopupStory(CanvasGlobal& canvas) {
    canvas.open<PopupStory>();
}

} // namespace Keldo
