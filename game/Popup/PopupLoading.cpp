/*
 * Shows a loading message whose text the opener supplies and can replace while it is open.
 */
#include "Popup/PopupLoading.h"

#include <utility>

#include "engine/ui/Text.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void PopupLoading::setText(std::string text_) {
    text = std::move(text_);
    // Reads the member, since text_ has been moved from. Without a label the text is still kept in
    // the field.
    if (Engine::Text* label = textContent.get()) label->setText(text);
}

void PopupLoading::remapReferences(const Engine::CloneMap& map) { textContent = map.map(textContent); }

namespace {

using namespace Keldo::Engine;
using namespace Keldo::PopupLook;

UiNode loadingSpec() {
    return untitledFrame({900, 420}, {Ui::text({.id = "textContent", .rect = UiRect::fill(40), .text = "Loading...", .style = "heading"})});
}

void bindLoading(UiBindings& ui) { bindPopup<PopupLoading>(ui)->textContent = &ui.get<Text>("textContent"); }

} // namespace

void registerPopupLoadingLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    add<PopupLoading>(loadingSpec, bindLoading);
}

// The given text replaces the look's "Loading..." even when it is empty.
Popup* showPopupLoading(CanvasGlobal& canvas, const std::string& loadingText) {
    auto* popup = canvas.open<PopupLoading>();
    if (popup) popup->setText(loadingText);
    return popup;
}

} // namespace Keldo
