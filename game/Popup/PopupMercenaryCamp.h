#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

class RHero;

// The mercenary camp (an empty list: heroes drawn from the offers); the call-back runs once it has
// closed. Until its own screen is built it shows a title and a close button.
class PopupMercenaryCamp : public Popup {
public:
    KELDO_POPUP_CLASS(PopupMercenaryCamp)
    PopupMercenaryCamp() = default;

    void setData(std::vector<std::shared_ptr<RHero>> listHero_, std::function<void()> callback_);
    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction step) override;

    std::vector<std::shared_ptr<RHero>> listHero{};
    std::function<void()> callback{};

protected:
    PopupMercenaryCamp(const PopupMercenaryCamp&) = default;
};

} // namespace Keldo
