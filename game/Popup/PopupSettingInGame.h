#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The settings of a run. Until its own screen is built it shows a title and a close button.
class PopupSettingInGame : public Popup {
public:
    KELDO_POPUP_CLASS(PopupSettingInGame)
    PopupSettingInGame() = default;


protected:
    PopupSettingInGame(const PopupSettingInGame&) = default;
};

} // namespace Keldo
