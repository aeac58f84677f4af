#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Text;
}

namespace Keldo {

// The answers a caller gives a dialog, set right after the show operation returns. Each setter
// returns the listener, so calls chain.
class DialogListener {
public:
    DialogListener* setActionOnButtonClick(std::function<void()> action);
    DialogListener* setActionOnLeftButtonClick(std::function<void()> action);
    DialogListener* setActionOnRightButtonClick(std::function<void()> action);
    // False: a button's action runs at the click; true: after the dialog has finished closing.
    DialogListener* setIsCallbackOnClosed(bool isCallbackOnClosed);
    // Runs whenever the dialog has closed, whatever closed it.
    DialogListener* setOnClosedListener(std::function<void()> action);

    std::function<void()> button1Action;
    std::function<void()> button2Action;
    std::function<void()> onClosedCallback;
    bool isCallbackOnClosed = false;
};

// A small message popup with a title, a text and one or two buttons; both buttons close it.
class Dialog : public Popup {
public:
    KELDO_POPUP_CLASS(Dialog)
    Dialog() = default;

    // An empty title removes the title line for the rest of this dialog's life.
    void setText(const std::string& title, const std::string& content, const std::string& button,
                 std::shared_ptr<DialogListener> listener);
    void setText(const std::string& title, const std::string& content, const std::string& buttonLeft,
                 const std::string& buttonRight, std::shared_ptr<DialogListener> listener);
    void setListener(std::shared_ptr<DialogListener> listener);
    DialogListener* listener() const { return listener_.get(); }

    void onClickButtonLeft();
    void onClickButtonRight();
    void onPopupAction(PopupAction action) override;
    void remapReferences(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::Text> textTitle;
    Engine::Ref<Engine::Text> textContent;
    Engine::Ref<Engine::Text> textButtonLeft;
    Engine::Ref<Engine::Text> textButtonRight;

protected:
    Dialog(const Dialog& other);

private:
    void answer(const std::function<void()>& action);
    std::shared_ptr<DialogListener> listener_;
};

} // namespace Keldo
