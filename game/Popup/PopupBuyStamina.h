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

// Refills stamina: 15 for 60 diamonds, or 5 for a rewarded advert (no daily limit), and shows
// the time to the next natural recovery step, or that stamina is full. Each refill is paid once
// and closes the popup; short of diamonds, the diamond counter's toast and nothing spent.
class PopupBuyStamina : public Popup, public IEventListener<StaminaUpdatedEvent> {
public:
    KELDO_POPUP_CLASS(PopupBuyStamina)
    PopupBuyStamina() = default;

    static constexpr int kAmountDiamond = 15;
    static constexpr int kDiamondPrice = 60;
    static constexpr int kAmountFree = 5;
    static constexpr const char* kAdItemId = "buy_stamina";

    Engine::Ref<Engine::Text> textAmountDiamond, textDiamondPrice, textAmountFree, textCountdownTime;
    Engine::Ref<ItemNode> nodeCountdown_Full;

    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onApplicationFocus(bool hasFocus) override;
    void onApplicationPause(bool paused) override;
    void OnEvent(StaminaUpdatedEvent) override { refreshCountdown(); }

    void refreshCountdown();
    void onClickButtonBuyWithDiamond();
    void onClickButtonGetAd();

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupBuyStamina(const PopupBuyStamina&) = default;

private:
    Engine::Sequence coroutineRecoverCountdown();
};

// The countdown text of both stamina popups: the time to the next step, as minutes and seconds.
std::string staminaCountdownText(int64_t seconds);

class CanvasGlobal;
Popup* showPopupBuyStamina(CanvasGlobal& canvas);

} // namespace Keldo
