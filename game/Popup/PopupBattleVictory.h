#pragma once
#include <functional>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The won fight; the call-back runs once it has closed. Until its own screen is built it shows a title
// and a close button.
class PopupBattleVictory : public Popup {
public:
    KELDO_POPUP_CLASS(PopupBattleVictory)
    PopupBattleVictory() = default;

    void setData(std::function<void()> callback_);
    void onPopupAction(PopupAction step) override;

    std::function<void()> callback{};

protected:
    PopupBattleVictory(const PopupBattleVictory&) = default;
};

} // namespace Keldo
