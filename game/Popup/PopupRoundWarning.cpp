/*
 * Shows one line of warning text in a frame without a title, and on its first frame starts a timer
 * that closes the popup.
 */
#include "Popup/PopupRoundWarning.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void PopupRoundWarning::onStart() {
    Popup::onStart();
    invoke([this] { close(); }, kShowSeconds);
}

namespace {

using namespace Keldo::Engine;
using namespace Keldo::PopupLook;

UiNode roundWarningSpec() {
    // The frame is given no close button and the back key is ignored, so the player waits for the
    // timer set in onStart.
    return untitledFrame({900, 420},
                 {Ui::text({.id = "textContent", .rect = UiRect::fill(40), .text = "A strong round lies ahead!", .style = "title", .fontSize = 64.f})});
}

void bindRoundWarning(UiBindings& ui) { bindPopup<PopupRoundWarning>(ui); }

} // namespace

void registerPopupRoundWarningLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    add<PopupRoundWarning>(roundWarningSpec, bindRoundWarning);
}

Popup* showPopupRoundWarning(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupRoundWarning>();
    return popup;
}

} // namespace Keldo
