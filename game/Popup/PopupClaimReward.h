#pragma once
#include "Popup/ClaimRewardType.h"
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo::Engine {
class Text;
}

namespace Keldo {

// Tells the player what a screen has just credited: the amount and the icon of its kind
// (energy, diamonds or free-advert tickets; in-run gold switches no icon). It credits nothing.
// Only its button closes it; the back key does nothing.
class PopupClaimReward : public Popup {
public:
    KELDO_POPUP_CLASS(PopupClaimReward)
    PopupClaimReward() = default;

    static constexpr const char* kAmountFormat = "x{0}";

    Engine::Ref<Engine::GameObject> iconDiamond;
    Engine::Ref<Engine::GameObject> iconEnergy;
    Engine::Ref<Engine::GameObject> iconFreeAdTicket;
    Engine::Ref<Engine::Text> textAmount;

    void setData(ClaimRewardType reward_, int value_);
    void onClick() { close(); }
    bool onBackPress() override { return false; }

    ClaimRewardType reward = ClaimRewardType::IngameGold;
    int value = 0;
    int amount() const { return value; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupClaimReward(const PopupClaimReward&) = default;
};

class CanvasGlobal;
Popup* showPopupClaimReward(CanvasGlobal& canvas, ClaimRewardType reward, int amount);

} // namespace Keldo
