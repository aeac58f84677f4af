/*
 * Offers a choice between two call-backs and runs at most one of them per offer. Opening stores
 * the pair, an answer clears the other call-back, runs its own and closes, and the Closed step
 * treats a decline still held as the answer. The look is registered separately: spec names the
 * buttons and bind ties those names to the click methods.
 */
#include "Popup/PopupAskMoreRoulette.h"

#include <utility>
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void PopupAskMoreRoulette::setCallBack(std::function<void()> ads_, std::function<void()> decline_) {
    ads = std::move(ads_);
    decline = std::move(decline_);
}

void PopupAskMoreRoulette::onClickSpinAD() {
    if (isClosing()) return;
    decline = nullptr;
    // The member is emptied before the call, so nothing that runs during it can start the same
    // action twice.
    if (auto run = std::exchange(ads, nullptr)) run();
    close();
}

void PopupAskMoreRoulette::onClickDecline() {
    if (isClosing()) return;
    ads = nullptr;
    if (auto run = std::exchange(decline, nullptr)) run();
    close();
}

void PopupAskMoreRoulette::onPopupAction(PopupAction step) {
    if (step != PopupAction::Closed) return;
    ads = nullptr;
    // Still set here only if neither button was used; both handlers have emptied it by then.
    if (auto run = std::exchange(decline, nullptr)) run();
}

void registerPopupAskMoreRouletteLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupAskMoreRoulette>(), {.spec = [] {
        return frame("One More Spin?", {900, 620},
                     {label("content", "Watch an advert for one more spin.", UiRect::fill(150)),
                      button("buttonAds", "Watch", UiRect::at({0.5f, 0}, {-180, 50}, {300, 120})),
                      button("buttonDecline", "No, thanks", UiRect::at({0.5f, 0}, {180, 50}, {300, 120}), "secondary")});
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupAskMoreRoulette>();
        animate(ui);
        ui.onClick("buttonAds", popup, &PopupAskMoreRoulette::onClickSpinAD);
        ui.onClick("buttonDecline", popup, &PopupAskMoreRoulette::onClickDecline);
    }});
}

Popup* showPopupAskMoreRoulette(CanvasGlobal& canvas, std::function<void()> ads, std::function<void()> decline) {
    auto* popup = canvas.open<PopupAskMoreRoulette>();
    if (popup) popup->setCallBack(std::move(ads), std::move(decline));
    return popup;
}

} // namespace Keldo
