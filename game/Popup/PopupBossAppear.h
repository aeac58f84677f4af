#pragma once
#include <string>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// Announces the boss. Until its own screen is built it shows a title and a close button.
class PopupBossAppear : public Popup {
public:
    KELDO_POPUP_CLASS(PopupBossAppear)
    PopupBossAppear() = default;

    void setData(std::string title_);
    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }

    std::string title{};

protected:
    PopupBossAppear(const PopupBossAppear&) = default;
};

class CanvasGlobal;
Popup* showPopupBossAppear(CanvasGlobal& canvas, const std::string& title);

} // namespace Keldo
