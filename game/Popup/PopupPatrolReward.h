#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The patrol reward. Until its own screen is built it shows a title and a close button.
class PopupPatrolReward : public Popup {
public:
    KELDO_POPUP_CLASS(PopupPatrolReward)
    PopupPatrolReward() = default;


protected:
    PopupPatrolReward(const PopupPatrolReward&) = default;
};


class CanvasGlobal;
Popup* showPopupPatrolReward(CanvasGlobal& canvas);

} // namespace Keldo
