/*
 * Shows a hero attacking while the next round is awaited, and closes itself after a fixed time.
 * onStart builds the figure and starts the timer; the callback waits for the Closed action instead
 * of the timer, so the two stay independent.
 */
#include "Popup/PopupLoadRound.h"

#include <utility>

#include "Game/Accessories/HeroSpinePreview.h"
#include "Game/Core/GcVanto.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/scene/GameObject.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

using namespace Engine;

void PopupLoadRound::setData(std::function<void()> callback_) { callback = std::move(callback_); }

void PopupLoadRound::onStart() {
    Popup::onStart();
    if (Transform* container = heroContainer.get())
        if (HeroSpinePreview* prefab = AssetLoader::getHeroSpinePreview(kPreviewHeroId, true)) {
            // The animation and scale go to the copy, leaving the loaded prefab as it was.
            GameObject* copy = GameObject::instantiate(*prefab->gameObject(), container);
            if (auto* preview = copy->getComponent<HeroSpinePreview>()) preview->showAnimAttack();
            copy->transform()->setLocalScale({kPreviewScale, kPreviewScale, kPreviewScale});
        }
    Ref<PopupLoadRound> self(this);
    // Closing early does not cancel the timer, so when it fires the popup may be gone or inactive;
    // both cases are skipped.
    auto closeIfOpen = [self] {
        if (PopupLoadRound* popup = self.get(); popup && popup->isActiveAndEnabled()) popup->close();
    };
    if (GcVanto* gc = GcVanto::instance())
        gc->wait(kSelfCloseSeconds, closeIfOpen);
    else
        invoke(closeIfOpen, kSelfCloseSeconds);
}

void PopupLoadRound::onPopupAction(PopupAction step) {
    // Taken out first: it may open this popup again with a new one.
    if (step == PopupAction::Closed)
        if (auto run = std::exchange(callback, nullptr)) run();
}

void PopupLoadRound::remapReferences(const CloneMap& map) { heroContainer = map.map(heroContainer); }

namespace {

using namespace Keldo::Engine;
using namespace Keldo::PopupLook;

// "heroPicture" and "heroContainer" share a centre, so the figure stands where the picture is.
UiNode loadRoundSpec() {
    return frame("Next round", {900, 700},
                 {// The figure's picture on the canvas; the skeletal figure itself goes in heroContainer.
                  Ui::image({.id = "heroPicture", .rect = UiRect::center({280, 280}, {0, -20}), .sprite = "hero figure", .raycastTarget = false}),
                  Ui::panel({.id = "heroContainer", .rect = UiRect::center({300, 300}, {0, -20})}),
                  Ui::text({.id = "hint", .rect = UiRect::bottom(80, 40), .text = "The next round is coming...", .style = "body"})});
}

void bindLoadRound(UiBindings& ui) { bindPopup<PopupLoadRound>(ui)->heroContainer = ui.object("heroContainer").transform(); }

} // namespace

void registerPopupLoadRoundLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    add<PopupLoadRound>(loadRoundSpec, bindLoadRound);
}

// The callback is stored after the popup opens. If open gives null, the callback is dropped
// without running and the caller gets null.
Popup* showPopupLoadRound(CanvasGlobal& canvas, std::function<void()> callback) {
    auto* popup = canvas.open<PopupLoadRound>();
    if (popup) popup->setData(std::move(callback));
    return popup;
}

} // namespace Keldo
