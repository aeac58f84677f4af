/*
 * Fills a message popup's labels and routes its two buttons to the caller's listener. Both clicks
 * meet in one answer step, which either runs the action and then closes, or hands the action to
 * the close. The closed notification is a separate path that does not depend on which button was
 * used. The listener is shared, so callbacks added after the texts are set still count.
 */
#include "ZorvFoundation/Ui/Dialog.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Keldo {

DialogListener* DialogListener::setActionOnButtonClick(std::function<void()> action) {
    button1Action = std::move(action);
    return this;
}

DialogListener* DialogListener::setActionOnLeftButtonClick(std::function<void()> action) {
    return setActionOnButtonClick(std::move(action));
}

DialogListener* DialogListener::setActionOnRightButtonClick(std::function<void()> action) {
    button2Action = std::move(action);
    return this;
}

DialogListener* DialogListener::setIsCallbackOnClosed(bool value) {
    isCallbackOnClosed = value;
    return this;
}

DialogListener* DialogListener::setOnClosedListener(std::function<void()> action) {
    onClosedCallback = std::move(action);
    return this;
}

// The listener is not copied, so a cloned dialog starts without one.
Dialog::Dialog(const Dialog& other)
    : Popup(other),
      textTitle(other.textTitle),
      textContent(other.textContent),
      textButtonLeft(other.textButtonLeft),
      textButtonRight(other.textButtonRight) {}

void Dialog::setText(const std::string& title, const std::string& content, const std::string& button,
                     std::shared_ptr<DialogListener> listener) {
    if (title.empty()) {
        if (Engine::Text* t = textTitle.get()) Engine::destroy(t->gameObject());
    } else if (Engine::Text* t = textTitle.get()) {
        t->setText(title);
    }
    // Labels are optional: one that is unset or already gone is skipped.
    if (Engine::Text* t = textContent.get()) t->setText(content);
    if (Engine::Text* t = textButtonLeft.get()) t->setText(button);
    listener_ = std::move(listener);
}

void Dialog::setText(const std::string& title, const std::string& content, const std::string& buttonLeft,
                     const std::string& buttonRight, std::shared_ptr<DialogListener> listener) {
    setText(title, content, buttonLeft, std::move(listener));
    if (Engine::Text* t = textButtonRight.get()) t->setText(buttonRight);
}

void Dialog::setListener(std::shared_ptr<DialogListener> listener) { listener_ = std::move(listener); }

// The conditional yields a temporary copy of the action, so it stays valid even if the action
// replaces the listener while running. Without a listener the click still closes.
void Dialog::onClickButtonLeft() { answer(listener_ ? listener_->button1Action : nullptr); }

void Dialog::onClickButtonRight() { answer(listener_ ? listener_->button2Action : nullptr); }

void Dialog::answer(const std::function<void()>& action) {
    // A click during closing is dropped, so a quick second press cannot run an action again.
    if (isClosing()) return;
    if (listener_ && listener_->isCallbackOnClosed) {
        close(action);
        return;
    }
    // The action runs before the close begins, so the dialog is still open while it works.
    if (action) action();
    close();
}

void Dialog::onPopupAction(PopupAction action) {
    if (action == PopupAction::Closed && listener_ && listener_->onClosedCallback) listener_->onClosedCallback();
}

void Dialog::remapReferences(const Engine::CloneMap& map) {
    textTitle = map.map(textTitle);
    textContent = map.map(textContent);
    textButtonLeft = map.map(textButtonLeft);
    textButtonRight = map.map(textButtonRight);
}

} // namespace Keldo
