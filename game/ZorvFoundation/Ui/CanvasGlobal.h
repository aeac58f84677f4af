#pragma once
#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>
#include <optional>
#include <string>
#include <type_traits>

namespace Keldo::Engine {
class Camera;
class CanvasGroup;
class Transform;
}

namespace Keldo {

class Toast;
class TutorialDirector;

// The global UI root: one persistent copy, reached through `instance()` (null until one is
// made); a later copy destroys its object at creation. Callers act on it only when it exists.
//
// Popups are opened by class (T declares itself with KELDO_POPUP_CLASS): a live popup cached
// under the key (the caller's customId, else "Keldo::" + class name) is reused, active or hidden;
// otherwise the template at AssetLoader::getPathPopup<T>(customId) is copied under the root and
// cached (unless its preventCaching is set). The popup is then activated and opened; a typed show
// operation hands over its data after that, before the popup's first frame. A missing template,
// or one without a T, is logged with the popup's name and path and gives null; nothing is cached.
class CanvasGlobal : public SingletonBehaviour<CanvasGlobal> {
public:
    struct ShownToast {
        std::string message;
        float lifeTime = 0.f;
    };

    CanvasGlobal();
    void onCreate() override;

    // Shows the toast banner; when the canvas has none, one is made under it.
    void showToast(const std::string& message, float lifeTime);
    const std::optional<ShownToast>& lastToast() const { return lastToast_; }

    // The parent of popups and tutorials: canvasTransform of the live global canvas; null without one.
    static Engine::Transform* instanceTransform();

    template <typename T> T* openPopupInternal(const std::optional<std::string>& customId, Engine::Transform* root);
    // The one opener: each popup's typed opener (beside its class) calls this, then hands over
    // its data.
    template <typename T> T* open(const std::optional<std::string>& customId = std::nullopt) {
        return openPopupInternal<T>(customId, nullptr);
    }
    template <typename T> T* showPopup(const std::optional<std::string>& customId = std::nullopt) { return open<T>(customId); }
    // Closes the cached live popup under the key; nothing when there is none.
    template <typename T> void hidePopup(const std::optional<std::string>& customId = std::nullopt);
    // A live popup is cached under the key and active in the hierarchy.
    template <typename T> bool isAlreadyShown(const std::optional<std::string>& customId = std::nullopt) const;
    template <typename T> static std::string popupKey(const std::optional<std::string>& customId = std::nullopt) {
        return customId ? *customId : std::string("Keldo::") + T::className;
    }
    // Forgets one cache entry (the object is left alone); an empty id does nothing.
    void clearPopupCache(const std::string& id);
    // The live object cached under the key, or null.
    Engine::GameObject* cachedPopup(const std::string& key) const;

    // The current scene's local raycast blocker (CanvasLocal), when there is one: on while popups
    // are open; after a close, on only while another cached popup is still active.
    void turnOnLocalRaycastBlocker();
    void checkToTurnOffLocalRaycastBlocker(Engine::GameObject* closingPopup);

    // A tutorial shown once per install: false, and nothing done, when the plain settings hold
    // a count above 0 under templateName. Otherwise the flag is stored and saved now (not when
    // the tutorial ends) and true is returned; `delay` seconds later, ignoring the time scale,
    // a copy of the director template of that name is made under parent (this canvas when
    // none), given onEnd as its end call-back and handed to onStart. The copy is not made when
    // the canvas, or a parent that was given, is gone by then, or when no such template exists.
    bool loadOneTimeTutorial(const std::string& templateName, float delay, Engine::Transform* parent = nullptr,
                             std::function<void(TutorialDirector*)> onStart = {}, std::function<void()> onEnd = {});

    Engine::Ref<Toast> toast;
    // Full-screen overlays that the scene switcher fades around a switch (the second one when the
    // fight scene loads). Made hidden under the canvas when it is created.
    Engine::Ref<Engine::CanvasGroup> groupSceneTransition;
    Engine::Ref<Engine::CanvasGroup> loadingSceneBattle;
    Engine::Ref<Engine::Camera> canvasCamera;
    // The canvas popups and tutorials go under; made as a child canvas at creation when not set.
    Engine::Ref<Engine::Transform> canvasTransform;

    static constexpr int kSortingOrder = 100;
    static constexpr const char* kAdBoosterTitle = "Booster";
    static constexpr const char* kAdBoosterLeft = "Watch";
    static constexpr const char* kAdBoosterRight = "No, thanks";

private:
    Engine::GameObject* findOrMakePopup(const std::string& key, const std::string& path, Engine::Transform*& root);
    void rejectPopup(Engine::GameObject* popup, const std::string& key, const std::string& path, const char* className);
    void openPopupObject(Popup& popup, Engine::Transform* root);

    std::map<std::string, Engine::Ref<Engine::GameObject>> GOCache;
    void openTutorial(const std::string& templateName, Engine::Ref<Engine::Transform> parent, bool parentGiven,
                      const std::function<void(TutorialDirector*)>& onStart, const std::function<void()>& onEnd);

    std::optional<ShownToast> lastToast_;
};

template <typename T>
T* CanvasGlobal::openPopupInternal(const std::optional<std::string>& customId, Engine::Transform* root) {
    static_assert(std::is_same_v<typename T::PopupClassSelf, T>, "a popup class declares itself with KELDO_POPUP_CLASS");
    const std::string key = popupKey<T>(customId);
    const std::string path = AssetLoader::getPathPopup<T>(customId);
    Engine::GameObject* object = findOrMakePopup(key, path, root);
    if (!object) return nullptr;
    T* popup = object->getComponent<T>();
    if (!popup) {
        rejectPopup(object, key, path, T::className);
        return nullptr;
    }
    openPopupObject(*popup, root);
    return popup;
}

template <typename T> void CanvasGlobal::hidePopup(const std::optional<std::string>& customId) {
    if (Engine::GameObject* object = cachedPopup(popupKey<T>(customId)))
        if (T* popup = object->getComponent<T>()) popup->close();
}

template <typename T> bool CanvasGlobal::isAlreadyShown(const std::optional<std::string>& customId) const {
    Engine::GameObject* object = cachedPopup(popupKey<T>(customId));
    return object && object->activeInHierarchy();
}

} // namespace Keldo
