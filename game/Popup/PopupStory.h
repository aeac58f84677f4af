#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The story. Until its own screen is built it shows a title and a close button.
class PopupStory : public Popup {
public:
    KELDO_POPUP_CLASS(PopupStory)
    PopupStory() = default;

    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }

protected:
    PopupStory(const PopupStory&) = default;
};

class CanvasGlobal;
void showPopupStory(CanvasGlobal& canvas);

} // namespace Keldo
