/*
 * Declares a popup that carries one text message, and a function that opens it and sets the text
 * in one call.
 */
#pragma once
#include <string>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo::Engine {
class Text;
}

namespace Keldo {

// A message of the run. The back key does nothing.
class PopupIngameToast : public Popup {
public:
    KELDO_POPUP_CLASS(PopupIngameToast)
    PopupIngameToast() = default;

    void setData(std::string message_);
    bool onBackPress() override { return false; }

    // Holds the text last given to setData, readable without going through the label.
    std::string message{};
    Engine::Ref<Engine::Text> textContent;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupIngameToast(const PopupIngameToast&) = default;
};

class CanvasGlobal;
void showPopupIngameToast(CanvasGlobal& canvas, const std::string& message);

} // namespace Keldo
