#include "Popup/PopupInfoArtifact.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void PopupInfoArtifact::initUI(const RelicAsset* relicAsset_) {
    relicAsset = relicAsset_;
}

void registerPopupInfoArtifactLook() { PopupLook::thin<PopupInfoArtifact>("Info Artifact"); }

Popup* showPopupInfoArtifact(CanvasGlobal& canvas, const RelicAsset* relicAsset) {
    auto* popup = canvas.open<PopupInfoArtifact>();
    if (popup) popup->initUI(relicAsset);
    return popup;
}

} // namespace Keldo
