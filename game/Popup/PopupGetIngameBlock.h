#pragma once
#include <functional>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// Buys a block for the run; the call-back runs after paying. Until its own screen is built it shows a
// title and a close button.
class PopupGetIngameBlock : public Popup {
public:
    KELDO_POPUP_CLASS(PopupGetIngameBlock)
    PopupGetIngameBlock() = default;

    void setData(std::function<void()> callback_);

    std::function<void()> callback{};

protected:
    PopupGetIngameBlock(const PopupGetIngameBlock&) = default;
};

class CanvasGlobal;
Popup* showPopupGetIngameBlock(CanvasGlobal& canvas, std::function<void()> onRequestSuccess);

} // namespace Keldo
