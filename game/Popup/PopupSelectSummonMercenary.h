#pragma once
#include <functional>
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

struct HeroAsset;

// Chooses a mercenary to summon; the call-back runs once it has closed. Until its own screen is built
// it shows a title and a close button.
class PopupSelectSummonMercenary : public Popup {
public:
    KELDO_POPUP_CLASS(PopupSelectSummonMercenary)
    PopupSelectSummonMercenary() = default;

    void setData(std::vector<const HeroAsset*> listHeroAsset_, std::function<void()> callback_);
    void onPopupAction(PopupAction step) override;

    std::vector<const HeroAsset*> listHeroAsset{};
    std::function<void()> callback{};

protected:
    PopupSelectSummonMercenary(const PopupSelectSummonMercenary&) = default;
};

} // namespace Keldo
