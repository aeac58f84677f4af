#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// Warns of the round ahead and closes itself 4 s (scaled time) after its first frame. The back
// key does nothing while it is on top.
class PopupRoundWarning : public Popup {
public:
    KELDO_POPUP_CLASS(PopupRoundWarning)
    PopupRoundWarning() = default;

    static constexpr float kShowSeconds = 4.f;

    bool onBackPress() override { return false; }
    void onStart() override;

protected:
    PopupRoundWarning(const PopupRoundWarning&) = default;
};

class CanvasGlobal;
Popup* showPopupRoundWarning(CanvasGlobal& canvas);

} // namespace Keldo
