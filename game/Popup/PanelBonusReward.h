#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The patrol popup's bonus panel. It has no content yet: init and its bonus button do nothing,
// and closing only switches it off.
class PanelBonusReward : public Popup {
public:
    KELDO_POPUP_CLASS(PanelBonusReward)
    PanelBonusReward() = default;

    using Popup::close;
    void init() {}
    void onClickButtonBonus() {}
    void close() override;

protected:
    PanelBonusReward(const PanelBonusReward&) = default;
};

} // namespace Keldo
