#pragma once
#include <string>
#include <string_view>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class GameObject;
class InputField;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

// Asks for the player's name. A name is saved (and UsernameUpdatedEvent raised) only when it is
// minLength to maxLength UTF-16 units long and every character is a letter or a digit of any
// script; otherwise markerInvalid shows and the popup stays open.
class PopupNickName : public Popup {
public:
    KELDO_POPUP_CLASS(PopupNickName)
    PopupNickName() = default;

    static constexpr const char* kProductName = "Keldo";
    static constexpr const char* kAskFormat = "Choose the name {0} will call you by";
    static constexpr const char* kLimitFormat = "{0} to {1} letters or digits, no spaces";
    // Dropped from every edit: an invisible character pasted along with a name.
    static constexpr const char* kFilteredText = "\u200B";
    static constexpr const char* kFilterReplacement = "";

    int minLength = 3, maxLength = 16;
    Engine::Ref<Engine::Text> textAsk, textLimit;
    Engine::Ref<Engine::InputField> inputField;
    Engine::Ref<Engine::GameObject> markerInvalid;

    void onEnable() override;
    void onStart() override;
    void onInputValueChanged(const std::string& value);
    bool isInputFieldValid() const;
    void onClickButtonSave();

    // The rule itself, for any text (UTF-8; text that is not UTF-8 is no name).
    static bool isValidName(std::string_view utf8, int minLength, int maxLength);

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupNickName(const PopupNickName&) = default;
};

class CanvasGlobal;
Popup* showPopupNickName(CanvasGlobal& canvas);

} // namespace Keldo
