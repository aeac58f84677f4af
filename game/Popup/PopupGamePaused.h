#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The run is paused; the back key resumes it. Until its own screen is built it shows a title and a
// close button.
class PopupGamePaused : public Popup {
public:
    KELDO_POPUP_CLASS(PopupGamePaused)
    PopupGamePaused() = default;

    // Resumes the run: closes through close(onClosed).
    bool onBackPress() override;
    void resumeGame();

protected:
    PopupGamePaused(const PopupGamePaused&) = default;
};

class CanvasGlobal;
void showPopupGamePaused(CanvasGlobal& canvas);

} // namespace Keldo
