/*
 * Drives a popup from open() to finishHide() with two sequences: callbackPreOpen tells PreOpen a
 * frame after opening, and closePopupSequence tells PreClose, waits, completes the close and hides
 * the object. The flag closing_ ties them together: startClosing sets it, completeClose clears it,
 * and open(), the closing calls and the grant checks depend on it. Steps go through tell(), which
 * calls the outside listener before onPopupAction; Closed is told by completeClose itself, because
 * other listeners run in between.
 */
#include "ZorvFoundation/Ui/Popup.h"

#include <utility>

#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/TouchDownOneTime.h"
#include "ZorvFoundation/Utility/BackPressHandler.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Keldo {

using Engine::GameObject;

// Copies the template settings only. Listeners, dim layer, flags and open count keep their
// defaults, so a clone starts unopened and never calls back into its source's listeners.
Popup::Popup(const Popup& other)
    : Engine::Component(other),
      BackPressListener(other),
      backgroundColor(other.backgroundColor),
      hasPrivateBackground(other.hasPrivateBackground),
      hideOnTouchOut(other.hideOnTouchOut),
      destroyOnHide(other.destroyOnHide),
      preventCaching(other.preventCaching) {}

bool Popup::onBackPress() {
    close();
    return true;
}

void Popup::closeImmediately() { startSequence(closePopupSequence(0.f)); }

void Popup::onEnable() { BackPressHandler::addListener(this); }

void Popup::onDisable() { BackPressHandler::removeListener(this); }

GameObject* Popup::background() const { return background_.get(); }

void Popup::open() {
    // A close that is still running is completed first, so its listeners hear Closed once.
    if (closing_) completeClose();
    ++openCount_;
    granted_ = false;
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->turnOnLocalRaycastBlocker();
    // A popup opened again while open keeps the layer it has, so layers do not pile up.
    if (!hasPrivateBackground && !background_) createBackground();
    // Comes after createBackground, which puts the layer last: under a shared parent the popup
    // must move past it to be drawn on top.
    transform()->setAsLastSibling();
    // Must come before callbackPreOpen is started, or it would stop that too. It also ends the
    // waiting sequence of a close completed above, which would otherwise go on to hide the popup.
    stopAllSequences();
    startSequence(callbackPreOpen());
    if (auto* animator = getComponent<Engine::Animator>()) animator->play(Engine::Animator::kOpen);
    else onOpenWithoutAnimator();
    invoke([this] { notifyOpened(); }, kOpenedDelay);
}

Engine::Sequence Popup::callbackPreOpen() {
    co_await Engine::nextFrame();
    // Cleared before the listener is told, so isAnimating() already reads false during PreOpen.
    isAnimating_ = false;
    tell(PopupAction::PreOpen);
}

void Popup::notifyOpened() { tell(PopupAction::Opened); }

void Popup::tell(PopupAction action) {
    // Copied first: the listener may replace itself.
    if (auto listener = popupListener_) listener(action);
    onPopupAction(action);
}

void Popup::createBackground() {
    auto layer = GameObject::makeWith<Engine::RectTransform>(kBackgroundName);
    auto* image = layer->addComponent<Engine::Image>();
    image->setColor(backgroundColor);
    image->setFadeFactor(0.f);
    if (hideOnTouchOut) {
        auto* catcher = layer->addComponent<TouchDownOneTime>();
        catcher->image = image;
        // The touch handler holds a Ref rather than a bare this and tests it, so a touch after the
        // popup is destroyed does nothing. It calls the virtual close(), so an override runs as
        // well.
        Engine::Ref<Popup> self(this);
        catcher->onTouchDown = [self] {
            if (self) self->close();
        };
    }
    Engine::Canvas* canvas = getComponentInParent<Engine::Canvas>();
    Engine::Transform* parent = canvas ? canvas->transform() : transform()->parent();
    GameObject* placed = GameObject::attach(std::move(layer), parent);
    auto* rect = static_cast<Engine::RectTransform*>(placed->transform());
    rect->stretch();
    rect->setLocalScale({1, 1, 1});
    rect->setAsLastSibling();
    image->crossFadeAlpha(backgroundColor.a, kBackgroundFadeIn, Engine::TimeMode::Scaled);
    background_ = placed;
}

void Popup::close() { startClosing(); }

void Popup::close(std::function<void()> onClosed) {
    // Chaining keeps the order of the calls: closes with A, then B, then C while closing run A, B,
    // C when the one close ends.
    if (closing_) {
        // The close under way runs it after its own: a caller's call-back is never lost.
        if (onClosed)
            closeCallback_ = [first = std::move(closeCallback_), then = std::move(onClosed)] {
                if (first) first();
                then();
            };
        return;
    }
    closeCallback_ = std::move(onClosed);
    startClosing();
}

// The grant is spent here and given back only by open(): a double tap gets true, then false.
bool Popup::takeGrant() {
    if (!canGrant()) return false;
    granted_ = true;
    return true;
}

bool Popup::canGrant(const Engine::Component* inside) {
    const Popup* popup = inside ? inside->getComponentInParent<Popup>() : nullptr;
    return !popup || popup->canGrant();
}

bool Popup::takeGrant(Engine::Component* inside) {
    Popup* popup = inside ? inside->getComponentInParent<Popup>() : nullptr;
    return !popup || popup->takeGrant();
}

void Popup::setOnClosedListener(std::function<void()> onClosed) { onClosedListener_ = std::move(onClosed); }

void Popup::setPopupListener(std::function<void(PopupAction)> listener) { popupListener_ = std::move(listener); }

void Popup::startClosing() {
    // Ignored while closing: a second close would tell PreClose twice and its own Closed never.
    if (closing_ || !gameObject()->activeInHierarchy()) return;
    // Set before the sequence starts, so a PreClose listener that calls close() finds a close
    // under way and does not start another.
    closing_ = true;
    isAnimating_ = true;
    auto* animator = getComponent<Engine::Animator>();
    if (!animator) {
        closeImmediately();
        return;
    }
    animator->play(Engine::Animator::kClose);
    // The 0.2 s fade ends within the 0.3 s wait, so the layer has faded out before completeClose
    // destroys it.
    fadeOutBackground(kBackgroundFadeOut);
    startSequence(closePopupSequence(kCloseDuration));
}

void Popup::fadeOutBackground(float seconds) {
    if (hasPrivateBackground || !background_) return;
    if (auto* image = background_->getComponent<Engine::Image>()) image->crossFadeAlpha(0.f, seconds, Engine::TimeMode::Scaled);
}

Engine::Sequence Popup::closePopupSequence(float duration) {
    tell(PopupAction::PreClose);
    co_await Engine::waitSeconds(duration);
    // Read before the listeners run: if it is 3 here and a listener calls open(), it becomes 4 and
    // finishHide is skipped.
    const uint64_t opened = openCount_;
    completeClose();
    // A listener that opened this popup again keeps it shown.
    if (openCount_ == opened) finishHide();
}

void Popup::completeClose() {
    // Cleared first: a listener below that calls open() would otherwise find closing_ still set
    // and enter this method again.
    closing_ = false;
    if (GameObject* layer = background_.get()) Engine::destroy(layer);
    background_.reset();
    // Emptied before the call, so the call-back runs once and a new one given from inside it is
    // kept.
    if (auto callback = std::exchange(closeCallback_, nullptr)) callback();
    auto listener = std::exchange(popupListener_, nullptr);
    if (listener) listener(PopupAction::Closed);
    // Taken out first: the listener may set a new one for the next close.
    if (auto onClosed = std::exchange(onClosedListener_, nullptr)) onClosed();
    onPopupAction(PopupAction::Closed);
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->checkToTurnOffLocalRaycastBlocker(gameObject());
    isAnimating_ = false;
}

void Popup::finishHide() {
    if (destroyOnHide) Engine::destroy(gameObject());
    else gameObject()->setActive(false);
}

} // namespace Keldo
