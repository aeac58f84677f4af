#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The quests. Until its own screen is built it shows a title and a close button.
class PopupQuest : public Popup {
public:
    KELDO_POPUP_CLASS(PopupQuest)
    PopupQuest() = default;


protected:
    PopupQuest(const PopupQuest&) = default;
};


class CanvasGlobal;
Popup* showPopupQuest(CanvasGlobal& canvas);

} // namespace Keldo
