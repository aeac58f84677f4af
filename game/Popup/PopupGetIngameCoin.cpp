#include "Popup/PopupGetIngameCoin.h"

#include "Game/Accessories/UiIngameCoin.h"
#include "Game/Core/PlayerMain.h"
#include "Helper/ResourceDiamond.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"

namespace Keldo {

void PopupGetIngameCoin::onStart() {
    Popup::onStart();
    PlayerMain* player = PlayerMain::instance();
    if (Engine::Button* b = buttonWatch.get()) b->setInteractable(player && player->getIngameCoinCountLeft() > 0);
}

void PopupGetIngameCoin::onClickButton() {
    PlayerMain* player = PlayerMain::instance();
    if (bought_ || isClosing() || !player || player->getIngameCoinCountLeft() <= 0) return;
    // The diamonds spent and the coins given land in one transaction.
    Engine::StoreWriteBatch purchase;
    if (!ResourceDiamond::tryToConsume(kDiamondPrice)) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupGetDiamond();
        return;
    }
    // One purchase per opening: a second tap while it closes would pay again.
    bought_ = true;
    if (Engine::Button* b = buttonWatch.get()) b->setInteractable(false);
    player->updateCoin(float(kCoins), true);
    close();
}

void PopupGetIngameCoin::onPopupAction(PopupAction step) {
    if (step != PopupAction::Closed || !bought_) return;
    if (UiIngameCoin* counter = UiIngameCoin::instance()) counter->showEffectGetCoinVisually();
    if (PlayerMain* player = PlayerMain::instance()) player->decreaseGetIngameCoinCountLeft();
}

void PopupGetIngameCoin::remapReferences(const Engine::CloneMap& map) {
    Popup::remapReferences(map);
    buttonWatch = map.map(buttonWatch);
}

} // namespace Keldo
