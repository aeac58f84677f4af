/*
 * Shows a short message in a panel near the bottom of the screen: opening the popup binds its
 * label, and setData then writes the text.
 */
#include "Popup/PopupIngameToast.h"

#include <utility>

#include "engine/ui/Text.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

// The message is stored even when no label is bound.
void PopupIngameToast::setData(std::string message_) {
    message = std::move(message_);
    if (Engine::Text* label = textContent.get()) label->setText(message);
}

void PopupIngameToast::remapReferences(const Engine::CloneMap& map) { textContent = map.map(textContent); }

namespace {

using namespace Keldo::Engine;
using namespace Keldo::PopupLook;

// The text is inset by 20 on each side, which leaves 860 by 120 of the 900 by 160 panel for the
// message.
UiNode ingameToastSpec() {
    return Ui::image({.id = "panel",
                      .rect = UiRect::at({0.5f, 0}, {0, 420}, {900, 160}),
                      .color = Color::rgba8(16, 18, 26, 230),
                      .children = {Ui::text({.id = "textContent", .rect = UiRect::fill(20), .text = "", .style = "body"})}});
}

void bindIngameToast(UiBindings& ui) { bindPopup<PopupIngameToast>(ui)->textContent = &ui.get<Text>("textContent"); }

} // namespace

void registerPopupIngameToastLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    add<PopupIngameToast>(ingameToastSpec, bindIngameToast);
}

// Returns nothing, so a caller cannot tell whether the popup opened; if it did not, the message is
// dropped.
void showPopupIngameToast(CanvasGlobal& canvas, const std::string& message) {
    auto* popup = canvas.open<PopupIngameToast>();
    if (popup) popup->setData(message);
}

} // namespace Keldo
