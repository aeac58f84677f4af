#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

struct RelicAsset;

// A relic. Until its own screen is built it shows a title and a close button.
class PopupInfoArtifact : public Popup {
public:
    KELDO_POPUP_CLASS(PopupInfoArtifact)
    PopupInfoArtifact() = default;

    void initUI(const RelicAsset* relicAsset_);

    const RelicAsset* relicAsset = nullptr;

protected:
    PopupInfoArtifact(const PopupInfoArtifact&) = default;
};

class CanvasGlobal;
Popup* showPopupInfoArtifact(CanvasGlobal& canvas, const RelicAsset* relicAsset);

} // namespace Keldo
