#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Keldo::Engine {

class Text;

// A one-line text entry. A tap on it focuses it (one field at a time holds the entry); while
// focused it takes the frame's typed text, backspace and submit, and shows a blinking caret after
// the text. The back key, submit, a press anywhere else or switching it off leave it (onEndEdit).
// `textComponent` shows the value as typed (no rich-text tags); `placeholder` shows while the
// value is empty and the field is not focused.
class InputField : public Selectable, public IPointerClickHandler {
public:
    KELDO_CLONEABLE(InputField)
    InputField() = default;

    static constexpr const char* kCaret = "|";
    static constexpr float kCaretBlinkSeconds = 0.5f;

    Ref<Text> textComponent, placeholder;
    // In Unicode characters; 0 = no limit. Typed text beyond it is dropped.
    int characterLimit = 0;

    UiEvent<const std::string&> onValueChanged; // each change of the value, typed or set
    UiEvent<const std::string&> onEndEdit;      // the field left focus

    const std::string& text() const { return text_; }
    // Raises onValueChanged when the value changes.
    void setText(std::string value);
    void setTextWithoutNotify(std::string value);

    bool isFocused() const;
    void activateInputField(); // focus, as a tap does; not when inactive or not interactable
    void deactivateInputField();
    static InputField* focused();

    void onPointerClick(PointerEventData& e) override;
    void onEnable() override;
    void onDisable() override;
    void update(float dt) override;
    void remapReferences(const CloneMap& map) override;

protected:
    InputField(const InputField& o);

private:
    void append(const std::string& typed);
    void eraseLast();
    void refreshShown();

    std::string text_;
    float caretClock_ = 0;
    bool caretShown_ = false;
};

} // namespace Keldo::Engine
