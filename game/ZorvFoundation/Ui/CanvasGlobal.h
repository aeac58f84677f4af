#pragma once
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Object.h"

#include <functional>
#include <optional>
#include <string>

namespace Keldo::Engine {
class CanvasGroup;
class Transform;
}

namespace Keldo {

class Popup;
class Toast;
class TutorialDirector;

// The global UI root: one persistent copy, reached through `instance()` (null until one is
// made); a later copy destroys its object at creation. Callers act on it only when it exists.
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

    void showPopupBuyStamina();
    void showPopupRaidTicket();
    // Null until the popup framework provides the nickname popup.
    Popup* showPopupNickName();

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

private:
    void openTutorial(const std::string& templateName, Engine::Ref<Engine::Transform> parent, bool parentGiven,
                      const std::function<void(TutorialDirector*)>& onStart, const std::function<void()>& onEnd);

    std::optional<ShownToast> lastToast_;
};

} // namespace Keldo
