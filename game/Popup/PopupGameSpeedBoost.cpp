/*
 * Trades a watched advert for whatever the caller's call-back does. The show function opens the
 * popup and hands it the call-back; the button starts the advert, and a paid advert leads to
 * watched(), which takes the grant, runs the call-back and closes. The grant is checked before the
 * advert but taken only after it, because the advert may not pay.
 */
#include "Popup/PopupGameSpeedBoost.h"

#include <utility>

#include "Helper/AdHelper.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/ui/Text.h"

namespace Keldo {

void PopupGameSpeedBoost::setCallback(std::function<void()> onWatchAdCallback_) {
    onWatchAdCallback = std::move(onWatchAdCallback_);
}

void PopupGameSpeedBoost::onStart() {
    Popup::onStart();
    // The label's own text serves as the format, so filling it uses up the placeholder: "{0}
    // minutes" becomes "10 minutes".
    if (Engine::Text* guide = textGuide.get()) guide->setText(StringUtils::FormatString(guide->text(), kGuideNumber));
}

void PopupGameSpeedBoost::onClickButtonWatch() {
    if (!canGrant()) return;
    // The popup may be gone when the advert ends, so the call-back holds a Ref and looks it up
    // again.
    Engine::Ref<PopupGameSpeedBoost> self(this);
    AdHelper::showRewardedVideoValidated(kAdPlacement, [self] {
        if (PopupGameSpeedBoost* popup = self.get()) popup->watched();
    }, {});
}

void PopupGameSpeedBoost::watched() {
    // A refused grant stops here, before the call-back, so a repeated report gives no second
    // boost.
    if (!takeGrant()) return;
    if (onWatchAdCallback) onWatchAdCallback();
    close();
}

void PopupGameSpeedBoost::remapReferences(const Engine::CloneMap& map) {
    Popup::remapReferences(map);
    textGuide = map.map(textGuide);
}

void registerPopupGameSpeedBoostLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupGameSpeedBoost>(), {.spec = [] {
        return frame("Speed Boost", {900, 700},
                     {label("textGuide", "Watch an advert to play {0} minutes at double speed", UiRect::center({800, 200}, {0, 80})),
                      button("buttonWatch", "Watch an advert", UiRect::at({0.5f, 0}, {0, 70}, {420, 130})),
                      UiPieces::closeButton()});
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupGameSpeedBoost>();
        animate(ui);
        popup->textGuide = ref<Text>(ui, "textGuide");
        ui.onClick("buttonWatch", popup, &PopupGameSpeedBoost::onClickButtonWatch);
        ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
    }});
}

Popup* showPopupGameSpeedBoost(CanvasGlobal& canvas, std::function<void()> onWatchAdCallback) {
    auto* popup = canvas.open<PopupGameSpeedBoost>();
    if (popup) popup->setCallback(std::move(onWatchAdCallback));
    return popup;
}

} // namespace Keldo
