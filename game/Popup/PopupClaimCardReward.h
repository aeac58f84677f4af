#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

class RHero;

// Claims hero cards; the action runs once it has closed. Until its own screen is built it shows a
// title and a close button.
class PopupClaimCardReward : public Popup {
public:
    KELDO_POPUP_CLASS(PopupClaimCardReward)
    PopupClaimCardReward() = default;

    void setData(std::vector<std::shared_ptr<RHero>> listHeroBattleHolder_, std::function<void()> action_);
    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction step) override;

    std::vector<std::shared_ptr<RHero>> listHeroBattleHolder{};
    std::function<void()> action{};

protected:
    PopupClaimCardReward(const PopupClaimCardReward&) = default;
};

} // namespace Keldo
