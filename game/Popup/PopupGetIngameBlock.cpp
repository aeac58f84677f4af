/*
 * Gives the caller's reward for stored diamonds or for an advert. Both buttons first ask
 * canGrant() and then meet in paid(), which takes the grant and closes, with the call-back run
 * after the close. The diamond path spends before it reaches paid(); the advert path reaches it
 * only when the advert has paid.
 */
#include "Popup/PopupGetIngameBlock.h"

#include <utility>

#include "Helper/AdHelper.h"
#include "Helper/ResourceDiamond.h"
#include "Popup/PopupGetDiamond.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void PopupGetIngameBlock::setData(std::function<void()> onRequestSuccess_) {
    onRequestSuccess = std::move(onRequestSuccess_);
}

void PopupGetIngameBlock::onClickButtonDiamond() {
    if (!canGrant()) return;
    if (!ResourceDiamond::tryToConsume(kDiamondPrice)) {
        // The grant is still untaken here, so the player can come back to this popup and choose
        // either button.
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupGetDiamond(*canvas);
        return;
    }
    paid();
}

void PopupGetIngameBlock::onClickButtonWatchAd() {
    if (!canGrant()) return;
    // A Ref rather than this, since the advert can outlast the popup.
    Engine::Ref<PopupGetIngameBlock> self(this);
    AdHelper::showRewardedVideoValidated(kAdPlacement, [self] {
        if (PopupGetIngameBlock* popup = self.get()) popup->paid();
    }, {});
}

void PopupGetIngameBlock::paid() {
    if (!takeGrant()) return;
    // Copied out so that the close call-back carries its own function and does not read the
    // popup's field.
    std::function<void()> done = onRequestSuccess;
    close([done] {
        if (done) done();
    });
}

void registerPopupGetIngameBlockLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    // The "60 diamonds" label is plain text and does not follow kDiamondPrice; change the two
    // together.
    UiCatalogue::add(AssetLoader::getPathPopup<PopupGetIngameBlock>(), {.spec = [] {
        return frame("Get a Block", {900, 700},
                     {label("offer", "One more block for this run", UiRect::center({800, 160}, {0, 90})),
                      button("buttonDiamond", "60 diamonds", UiRect::at({0.5f, 0}, {-200, 70}, {360, 130})),
                      button("buttonWatchAd", "Watch an advert", UiRect::at({0.5f, 0}, {200, 70}, {360, 130}), "secondary"),
                      UiPieces::closeButton()});
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupGetIngameBlock>();
        animate(ui);
        ui.onClick("buttonDiamond", popup, &PopupGetIngameBlock::onClickButtonDiamond);
        ui.onClick("buttonWatchAd", popup, &PopupGetIngameBlock::onClickButtonWatchAd);
        ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
    }});
}

Popup* showPopupGetIngameBlock(CanvasGlobal& canvas, std::function<void()> onRequestSuccess) {
    auto* popup = canvas.open<PopupGetIngameBlock>();
    if (popup) popup->setData(std::move(onRequestSuccess));
    return popup;
}

} // namespace Keldo
