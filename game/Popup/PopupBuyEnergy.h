#pragma once
#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Text;
}

namespace Keldo {

class ItemNode;

// The other stamina refill: 10 for 180 diamonds or 10 for a rewarded advert, with the time to
// the next recovery step. Each refill is paid once and closes the popup; short of diamonds, a
// toast and nothing spent.
class PopupBuyEnergy : public Popup, public IEventListener<StaminaUpdatedEvent> {
public:
    KELDO_POPUP_CLASS(PopupBuyEnergy)
    PopupBuyEnergy() = default;

    static constexpr int kAmount = 10;
    static constexpr int kDiamondPrice = 180;
    static constexpr const char* kAdItemId = "buy_energy";
    static constexpr const char* kShortText = "Not enough diamonds";

    Engine::Ref<Engine::Text> textAmount, textDiamondPrice, textCountdownTime;
    Engine::Ref<ItemNode> nodeCountdown_Full;

    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void OnEvent(StaminaUpdatedEvent) override;

    void onClickButtonBuyWithDiamond();
    void onClickButtonGetAd();

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupBuyEnergy(const PopupBuyEnergy&) = default;

private:
    void showFullOrCountdown();
    void grant();
    Engine::Sequence coroutineRecoverCountdown();
};

class CanvasGlobal;
Popup* showPopupBuyEnergy(CanvasGlobal& canvas);

} // namespace Keldo
