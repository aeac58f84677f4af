#pragma once
#include <cstdint>
#include <functional>

#include "AssetData/EnumNames.h"
#include "ZorvFoundation/Utility/BackPressListener.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class GameObject;
class Image;
} // namespace Keldo::Engine

namespace Keldo {

// Declares a popup class: its copy, and the name its template and cache key are made from.
#define KELDO_POPUP_CLASS(Type)                              \
    KELDO_CLONEABLE(Type)                                    \
    static constexpr const char* className = #Type;          \
    using PopupClassSelf = Type;

#define KELDO_POPUP_ACTION_LIST(X) X(None, 0) X(PreOpen, 1) X(Opened, 2) X(PreClose, 3) X(Closed, 4)
KELDO_DATA_ENUM(PopupAction, KELDO_POPUP_ACTION_LIST)

// The base of every popup: one life cycle, a dim layer, the open/close animation and the back key.
//
// open() (the global canvas calls it after activating the object; again on an open popup too):
// the local raycast blocker goes on, the dim layer is made when missing (fading in over 0.3 s
// behind the popup, on the nearest canvas), the popup moves on top of its siblings, the animator
// (if any) plays "open"; PreOpen is told one frame later (isAnimating then turns false), Opened
// 0.3 s after open().
//
// close() / close(onClosed): PreClose at once; then, 0.3 s later with an animator ("close" played,
// dim layer fading over 0.2 s) or on the next frame without: the dim layer is destroyed, the
// close call-back runs, the popup listener hears Closed (and is dropped), onClosedListener runs
// (and is dropped), onPopupAction(Closed), the local raycast blocker is rechecked, and the object
// is destroyed (destroyOnHide) or switched off.
//
// A close, once begun, delivers Closed and its listeners exactly once: a second close while
// closing starts nothing (its call-back, if any, runs after the first's when that close ends), and open() during a close completes that close at once (without hiding
// the object) and then opens again; a popup opened again by its own close listeners stays shown.
// While enabled the popup listens to the back key; the
// default answer closes it.
//
// An override of close() adds `using Popup::close;` to keep close(onClosed) callable.
class Popup : public Engine::Component, public BackPressListener {
public:
    KELDO_POPUP_CLASS(Popup)
    Popup() = default;

    static constexpr float kOpenedDelay = 0.3f;
    static constexpr float kCloseDuration = 0.3f;
    static constexpr float kBackgroundFadeIn = 0.3f;
    static constexpr float kBackgroundFadeOut = 0.2f;
    static constexpr const char* kBackgroundName = "PopupDimLayer";

    // Per template.
    Engine::Color backgroundColor{0.f, 0.f, 0.f, 200.f / 255.f};
    bool hasPrivateBackground = false; // the template brings its own background: no dim layer
    bool hideOnTouchOut = false;       // a touch on the dim layer closes the popup
    bool destroyOnHide = true;         // false: only switched off after closing, and reusable
    bool preventCaching = false;       // the global canvas makes a new one at every opening

    bool onBackPress() override;
    void closeImmediately();
    virtual void onPopupAction(PopupAction action) {}
    void onEnable() override;
    void onDisable() override;
    virtual void open();
    virtual void onOpenWithoutAnimator() {}
    virtual void finishHide();
    virtual void close();
    // Closes without running an override of close(); onClosed runs once at the end of this close,
    // or of the close already under way.
    void close(std::function<void()> onClosed);

    // Runs once after the next close has completed, then is dropped.
    void setOnClosedListener(std::function<void()> onClosed);
    // Told every life-cycle step until the next Closed.
    void setPopupListener(std::function<void(PopupAction)> listener);
    bool isAnimating() const { return isAnimating_; }
    bool isClosing() const { return closing_; }

    // A pay-or-grant answer takes one tap: takeGrant() is true for the first call since open()
    // and false after it and while the popup closes. A button that pays or grants asks it before
    // paying; canGrant() asks without taking (for a payment that may still be refused).
    bool canGrant() const { return !granted_ && !closing_; }
    bool takeGrant();
    // The same for a widget inside a popup (a cell of its rows): asks the popup it sits in; a
    // widget in no popup always may.
    static bool canGrant(const Engine::Component* inside);
    static bool takeGrant(Engine::Component* inside);
    Engine::GameObject* background() const;

protected:
    Popup(const Popup& other);

private:
    void createBackground();
    void startClosing();
    void fadeOutBackground(float seconds);
    void notifyOpened();
    void tell(PopupAction action);
    void completeClose();
    Engine::Sequence callbackPreOpen();
    Engine::Sequence closePopupSequence(float duration);

    Engine::Ref<Engine::GameObject> background_;
    std::function<void(PopupAction)> popupListener_;
    std::function<void()> onClosedListener_;
    std::function<void()> closeCallback_;
    bool isAnimating_ = false;
    bool closing_ = false;
    bool granted_ = false;
    uint64_t openCount_ = 0;
};

// A popup class that keeps a pointer to its newest instance, for its child widgets and the flow
// that opened it. The pointer reads as null once that popup is destroyed.
template <typename T> class PopupSingleton : public Popup {
public:
    static T* instance() { return instance_.get(); }

    void onCreate() override {
        Popup::onCreate();
        instance_ = Engine::Ref<T>(static_cast<T*>(this));
    }

protected:
    PopupSingleton() = default;
    PopupSingleton(const PopupSingleton& other) = default;

private:
    inline static Engine::Ref<T> instance_;
};

} // namespace Keldo
