#include "Popup/PopupLoadRound.h"

#include <utility>

#include "Game/Accessories/HeroSpinePreview.h"
#include "Game/Core/GcVanto.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

using namespace Engine;

void PopupLoadRound::setData(std::function<void()> callback_) { callback = std::move(callback_); }

void PopupLoadRound::onStart() {
    Popup::onStart();
    if (Transform* container = heroContainer.get())
        if (HeroSpinePreview* prefab = AssetLoader::getHeroSpinePreview(kPreviewHeroId, true)) {
            GameObject* copy = GameObject::instantiate(*prefab->gameObject(), container);
            if (auto* preview = copy->getComponent<HeroSpinePreview>()) preview->showAnimAttack();
            copy->transform()->setLocalScale({kPreviewScale, kPreviewScale, kPreviewScale});
        }
    Ref<PopupLoadRound> self(this);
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

} // namespace Keldo
