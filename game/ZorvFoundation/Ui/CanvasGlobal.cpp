/*
 * Runs the canvas that holds popups, toasts, tutorials and two black overlays. A popup is looked
 * up in GOCache or instantiated by findOrMakePopup, then either shown by openPopupObject or thrown
 * away by rejectPopup if its template lacks the wanted class. New objects go under
 * canvasTransform, or under this object's own transform while that is missing. One-time tutorials
 * are marked in the settings first and opened after a delay.
 */
#include "ZorvFoundation/Ui/CanvasGlobal.h"

#include "ZorvFoundation/Ui/CanvasLocal.h"
#include "ZorvFoundation/Ui/Toast.h"
#include "ZorvFoundation/Utility/TutorialDirector.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/store/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Keldo {

using Engine::Log;
using Engine::PlainSettings;

// Set in the constructor, so the value is in place before onCreate runs the base class's part.
CanvasGlobal::CanvasGlobal() { isPersistence = true; }

namespace {
// Builds a full-size black cover that starts transparent and inactive. Whoever uses the returned
// group has to activate its object as well as raise the alpha before anything is seen.
Engine::CanvasGroup* makeOverlay(const char* name, Engine::Transform* parent) {
    Engine::GameObject* overlay =
        Engine::GameObject::attach(Engine::GameObject::makeWith<Engine::RectTransform>(name), parent);
    static_cast<Engine::RectTransform*>(overlay->transform())->stretch();
    overlay->addComponent<Engine::Image>()->setColor(Engine::Color::black());
    auto* group = overlay->addComponent<Engine::CanvasGroup>();
    group->setAlpha(0.f);
    overlay->setActive(false);
    return group;
}
} // namespace

void CanvasGlobal::onCreate() {
    SingletonBehaviour<CanvasGlobal>::onCreate();
    // The base call may have destroyed this object; nothing must be built under it then.
    if (gameObject()->isDestroyed()) return;
    groupSceneTransition = makeOverlay("GroupSceneTransition", transform());
    loadingSceneBattle = makeOverlay("LoadingSceneBattle", transform());
    // A root that is already assigned is kept; the popup canvas is built only when there is none.
    if (!canvasTransform) {
        auto root = Engine::GameObject::makeWith<Engine::RectTransform>("PopupCanvas");
        root->addComponent<Engine::Canvas>()->setSortingOrder(kSortingOrder);
        canvasTransform = Engine::GameObject::attach(std::move(root), transform())->transform();
    }
}

Engine::Transform* CanvasGlobal::instanceTransform() {
    CanvasGlobal* canvas = instance();
    if (!canvas) return nullptr;
    return canvas->canvasTransform ? canvas->canvasTransform.get() : canvas->transform();
}

// Fills in root when the caller passes null, even if the popup comes from the cache, so the caller
// can hand it on to openPopupObject. Returns null only when the template cannot be loaded.
Engine::GameObject* CanvasGlobal::findOrMakePopup(const std::string& key, const std::string& path,
                                                  Engine::Transform*& root) {
    if (!root) root = canvasTransform ? canvasTransform.get() : transform();
    // A cached popup that has since been destroyed reads as null here, so it is loaded again and
    // its entry overwritten below.
    if (Engine::GameObject* cached = cachedPopup(key)) return cached;
    Engine::GameObject* loaded = Engine::Resources::load(path);
    if (!loaded) {
        // Logged and dropped, so a caller or a queue waiting on this popup goes on.
        Log::error("CanvasGlobal: no template for popup '" + key + "' at '" + path + "'");
        return nullptr;
    }
    Engine::GameObject* copy = Engine::GameObject::instantiate(*loaded, root);
    Popup* popup = copy->getComponent<Popup>();
    // An object without a Popup component is cached as well; rejectPopup takes such an entry out
    // again.
    if (!popup || !popup->preventCaching) GOCache[key] = Engine::Ref<Engine::GameObject>(copy);
    return copy;
}

void CanvasGlobal::rejectPopup(Engine::GameObject* popup, const std::string& key, const std::string& path,
                               const char* className) {
    Log::error("CanvasGlobal: the template of popup '" + key + "' at '" + path + "' has no " + className);
    auto it = GOCache.find(key);
    // The entry is erased only if it still refers to this object, so another popup stored under
    // the same key keeps its place.
    if (it != GOCache.end() && it->second == popup) GOCache.erase(it);
    Engine::destroy(popup);
}

void CanvasGlobal::openPopupObject(Popup& popup, Engine::Transform* root) {
    popup.transform()->setParent(root, true);
    popup.gameObject()->setActive(true);
    popup.open();
}

void CanvasGlobal::clearPopupCache(const std::string& id) {
    // Only the entry is dropped, not the popup object itself; the next request for this id makes a
    // new copy.
    if (!id.empty()) GOCache.erase(id);
}

Engine::GameObject* CanvasGlobal::cachedPopup(const std::string& key) const {
    auto it = GOCache.find(key);
    return it == GOCache.end() ? nullptr : it->second.get();
}

void CanvasGlobal::turnOnLocalRaycastBlocker() {
    if (CanvasLocal* local = CanvasLocal::instance()) local->setRaycastBlockerEnabled(true);
}

void CanvasGlobal::checkToTurnOffLocalRaycastBlocker(Engine::GameObject* closingPopup) {
    CanvasLocal* local = CanvasLocal::instance();
    if (!local) return;
    bool anotherOpen = false;
    for (const auto& [key, ref] : GOCache) {
        Engine::GameObject* object = ref.get();
        // The closing popup may still be active at this moment, so it is left out; otherwise it
        // would keep the blocker on by itself.
        if (object && object != closingPopup && object->activeSelf()) anotherOpen = true;
    }
    local->setRaycastBlockerEnabled(anotherOpen);
}

void CanvasGlobal::showToast(const std::string& message, float lifeTime) {
    lastToast_ = ShownToast{message, lifeTime};
    // One toast is made at first need and used again, so a new message goes to the same object.
    if (!toast) toast = Toast::create(canvasTransform ? canvasTransform.get() : transform());
    toast->show(message, lifeTime);
}

bool CanvasGlobal::loadOneTimeTutorial(const std::string& templateName, float delay, Engine::Transform* parent,
                                       std::function<void(TutorialDirector*)> onStart, std::function<void()> onEnd) {
    if (PlainSettings::getInt(templateName, 0) > 0) return false;
    // Marked and saved before the delay begins, so a second call during the wait returns false. A
    // result of true means that the tutorial was scheduled, not that it has opened.
    PlainSettings::setInt(templateName, 1);
    PlainSettings::save();
    // The parent may be destroyed during the delay; the Ref then reads as missing.
    Engine::Ref<Engine::Transform> parentRef(parent);
    // Remembers whether a parent was asked for, since an empty Ref alone cannot tell a parent
    // destroyed during the delay from one never given.
    const bool parentGiven = parent != nullptr;
    auto open = [this, templateName, parentRef, parentGiven, onStart = std::move(onStart), onEnd = std::move(onEnd)] {
        openTutorial(templateName, parentRef, parentGiven, onStart, onEnd);
    };
    // The lambda uses this canvas when the delay ends, hence the link to it; unscaled time lets
    // the delay run out while the game is paused.
    Engine::Tween::delayedCall(delay, std::move(open), Engine::TimeMode::Unscaled).setLink(this);
    return true;
}

void CanvasGlobal::openTutorial(const std::string& templateName, Engine::Ref<Engine::Transform> parent,
                                bool parentGiven, const std::function<void(TutorialDirector*)>& onStart,
                                const std::function<void()>& onEnd) {
    // A requested parent that is gone cancels the tutorial instead of moving it to the popup
    // canvas.
    if (parentGiven && !parent) return;
    TutorialDirector* loaded = Engine::Resources::load<TutorialDirector>(templateName);
    if (!loaded) {
        Log::once("tutorial:" + templateName, "CanvasGlobal: no tutorial template '" + templateName + "'");
        return;
    }
    Engine::GameObject* copy =
        Engine::GameObject::instantiate(*loaded->gameObject(), parentGiven ? parent.get() : (canvasTransform ? canvasTransform.get() : transform()));
    TutorialDirector* director = copy->getComponent<TutorialDirector>();
    if (!director) return;
    // The end handler is in place before onStart runs, so a tutorial that onStart ends at once
    // still has it.
    director->onTutEndedOrSkipped = onEnd;
    if (onStart) onStart(director);
}

} // namespace Keldo
