#pragma once
#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Button;
}

namespace Keldo {

// Sells 30 run coins for 60 stored diamonds, three times per run. Short of diamonds, the
// diamond shortage toast shows and the get-diamond popup opens; nothing else changes. A
// purchase closes the popup; the coin counter's effect plays and the claim is used when the
// close has completed.
class PopupGetIngameCoin : public Popup {
public:
    KELDO_POPUP_CLASS(PopupGetIngameCoin)
    PopupGetIngameCoin() = default;

    static constexpr int kDiamondPrice = 60;
    static constexpr int kCoins = 30;

    Engine::Ref<Engine::Button> buttonWatch;

    void onStart() override;
    void onClickButton();
    void onPopupAction(PopupAction step) override;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupGetIngameCoin(const PopupGetIngameCoin&) = default;

private:
    void showOffer(int claimsLeft);
    bool bought_ = false;
};

class CanvasGlobal;
Popup* showPopupGetIngameCoin(CanvasGlobal& canvas);

} // namespace Keldo
