#include "Popup/PopupBossAppear.h"

#include <utility>
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void PopupBossAppear::setData(std::string title_) {
    title = std::move(title_);
}

void registerPopupBossAppearLook() { PopupLook::thin<PopupBossAppear>("Boss Appear"); }

Popup* showPopupBossAppear(CanvasGlobal& canvas, const std::string& title) {
    auto* popup = canvas.open<PopupBossAppear>();
    if (popup) popup->setData(title);
    return popup;
}

} // namespace Keldo
