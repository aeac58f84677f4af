/*
 * Exchanges stored diamonds for run coins, within a number of claims that PlayerMain counts.
 * Opening fills in the offer and sets the button from the claims left. A tap spends the diamonds,
 * adds the coins and closes; the counter's effect and the use of the claim follow in
 * onPopupAction() at the Closed step. Between the tap and that step the claim count is still the
 * old one, so bought_ is what blocks another purchase.
 */
#include "Popup/PopupGetIngameCoin.h"

#include "Game/Accessories/UiIngameCoin.h"
#include "Game/Core/PlayerMain.h"
#include "Helper/ResourceDiamond.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "Popup/RunPopupSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "Popup/PopupLook.h"
#include "Popup/PopupGetDiamond.h"
#include "engine/ui/Text.h"

namespace Keldo {

void PopupGetIngameCoin::onStart() {
    Popup::onStart();
    PlayerMain* player = PlayerMain::instance();
    // Without a player there are no claims, so the button is off and the offer shows 0 left.
    const int left = player ? player->getIngameCoinCountLeft() : 0;
    if (Engine::Button* b = buttonWatch.get()) b->setInteractable(left > 0);
    showOffer(left);
}

// The run shows only its own diamonds; the offer says it spends the stored ones, and how many there are.
void PopupGetIngameCoin::showOffer(int claimsLeft) {
    // The text is found by the id "offer" from the look, whose own wording is only there until
    // this runs. With 45 diamonds held, the price label is marked as not affordable, but the
    // button stays on: tapping it is how the player reaches the get-diamond popup.
    const int held = int(ResourceDiamond::value());
    if (Engine::GameObject* offer = gameObject()->findDescendant("offer"))
        if (auto* t = offer->getComponent<Engine::Text>())
            t->setText(std::to_string(kCoins) + " run coins for " + std::to_string(kDiamondPrice) +
                       " stored diamonds\nStored diamonds: " + std::to_string(held) + "\n" + std::to_string(claimsLeft) +
                       " of 3 left this run");
    RunPopupSupport::setButtonLabel(buttonWatch.get(), RunPopupSupport::priceLabel(float(kDiamondPrice), held >= kDiamondPrice, "diamonds"));
}

void PopupGetIngameCoin::onClickButton() {
    PlayerMain* player = PlayerMain::instance();
    if (bought_ || isClosing() || !player || player->getIngameCoinCountLeft() <= 0) return;
    // The diamonds spent and the coins given land in one transaction.
    Engine::StoreWriteBatch purchase;
    // Nothing has changed yet when this fails: bought_ stays false and no coins are given, so the
    // player can try again after getting diamonds.
    if (!ResourceDiamond::tryToConsume(kDiamondPrice)) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupGetDiamond(*canvas);
        return;
    }
    // One purchase per opening: a second tap while it closes would pay again.
    bought_ = true;
    if (Engine::Button* b = buttonWatch.get()) b->setInteractable(false);
    player->updateCoin(float(kCoins), true);
    close();
}

void PopupGetIngameCoin::onPopupAction(PopupAction step) {
    // A popup closed without a purchase must not use up a claim. The coins were added at the tap,
    // so this step only plays the effect and counts the claim.
    if (step != PopupAction::Closed || !bought_) return;
    if (UiIngameCoin* counter = UiIngameCoin::instance()) counter->showEffectGetCoinVisually();
    if (PlayerMain* player = PlayerMain::instance()) player->decreaseGetIngameCoinCountLeft();
}

void PopupGetIngameCoin::remapReferences(const Engine::CloneMap& map) {
    Popup::remapReferences(map);
    // A copied Ref still points at the source's button until it is mapped to the clone's own.
    buttonWatch = map.map(buttonWatch);
}

void registerPopupGetIngameCoinLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupGetIngameCoin>(), {.spec = [] {
        return frame("Run Coins", {900, 700},
                     {label("offer", "30 run coins for 60 stored diamonds\nStored diamonds: 0\n3 of 3 left this run",
                            UiRect::center({800, 240}, {0, 60})),
                      button("buttonWatch", "Buy 60 diamonds", UiRect::at({0.5f, 0}, {0, 60}, {360, 130})), UiPieces::closeButton()});
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupGetIngameCoin>();
        animate(ui);
        popup->buttonWatch = buttonRef(ui, "buttonWatch");
        ui.onClick("buttonWatch", popup, &PopupGetIngameCoin::onClickButton);
        ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
    }});
}

Popup* showPopupGetIngameCoin(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupGetIngameCoin>();
    return popup;
}

} // namespace Keldo
