#pragma once
#include <functional>
#include <vector>

#include "Game/Core/RMagicCard.h"
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The magic card shop (an empty list: cards drawn from the offers); the action runs once it has
// closed. Until its own screen is built it shows a title and a close button.
class PopupMagicCardShop : public Popup {
public:
    KELDO_POPUP_CLASS(PopupMagicCardShop)
    PopupMagicCardShop() = default;

    void setData(std::vector<RMagicCard> listCardStarHolder_, std::function<void()> action_);
    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction step) override;

    std::vector<RMagicCard> listCardStarHolder{};
    std::function<void()> action{};

protected:
    PopupMagicCardShop(const PopupMagicCardShop&) = default;
};

} // namespace Keldo
