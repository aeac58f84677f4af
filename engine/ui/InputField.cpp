/*
 * Keeps the edited value in text_ and pushes it, with or without a caret, to the text component.
 * Focus is one file-wide reference, so taking it first ends the previous holder's entry. While
 * focused, update() replays the frame's input events through append() and eraseLast(), and both
 * end in setText(), which refreshes the display before it tells listeners.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace Keldo::Engine {

namespace {
// A Ref: a field torn down with its engine (no onDisable) reads as gone.
Ref<InputField> gFocused;

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx, so counting the other
// bytes counts characters.
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

int codePoints(const std::string& s) {
    int n = 0;
    for (unsigned char c : s) n += continuation(c) ? 0 : 1;
    return n;
}
} // namespace

// Focus and caret state are left out, so a copy starts unfocused even when its source is being
// edited.
InputField::InputField(const InputField& o)
    : Selectable(o), IPointerClickHandler(o), textComponent(o.textComponent), placeholder(o.placeholder),
      characterLimit(o.characterLimit), onValueChanged(o.onValueChanged), onEndEdit(o.onEndEdit), text_(o.text_) {}

InputField* InputField::focused() { return gFocused.get(); }

bool InputField::isFocused() const { return gFocused.get() == this; }

void InputField::setText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    refreshShown();
    onValueChanged.invoke(text_);
}

void InputField::setTextWithoutNotify(std::string value) {
    text_ = std::move(value);
    refreshShown();
}

void InputField::activateInputField() {
    if (isFocused() || !isActiveAndEnabled() || !isInteractable()) return;
    // Must run before the lines below: the previous field switches text entry off as it leaves,
    // which would otherwise undo the switch to on.
    if (InputField* previous = gFocused.get()) previous->deactivateInputField();
    gFocused = Ref<InputField>(this);
    Input::setTextEntry(true);
    caretClock_ = 0;
    caretShown_ = true;
    refreshShown();
}

void InputField::deactivateInputField() {
    if (!isFocused()) return;
    // Cleared before the refresh and the event, so the caret is gone and a listener of onEndEdit
    // already sees the field as unfocused and may focus another.
    gFocused = {};
    Input::setTextEntry(false);
    caretShown_ = false;
    refreshShown();
    onEndEdit.invoke(text_);
}

void InputField::onPointerClick(PointerEventData&) { activateInputField(); }

void InputField::onEnable() {
    Selectable::onEnable();
    refreshShown();
}

void InputField::onDisable() {
    deactivateInputField();
    Selectable::onDisable();
}

void InputField::update(float dt) {
    Selectable::update(dt);
    if (!isFocused()) return;
    if (Input::pointerPressedThisFrame() && PointerRouter::pressedObject() != gameObject()) {
        deactivateInputField();
        return;
    }
    // In the order typed: the keys before a back press still count.
    const bool back = Input::textBackPressed();
    for (const InputEvent& e : Input::frameEvents()) {
        if (!isFocused()) break; // a listener may have moved the focus
        switch (e.type) {
        case InputEvent::Type::Text: append(e.text); break;
        case InputEvent::Type::TextBackspace: eraseLast(); break;
        case InputEvent::Type::TextSubmit: deactivateInputField(); break;
        case InputEvent::Type::BackKey:
            if (back) deactivateInputField();
            break;
        default: break;
        }
    }
    if (!isFocused()) return;
    caretClock_ += Time::unscaledDeltaTime();
    // With a half-second blink the caret shows from 0 to 0.5 s, hides until 1 s, and so on.
    bool shown = int(caretClock_ / kCaretBlinkSeconds) % 2 == 0;
    if (shown != caretShown_) {
        caretShown_ = shown;
        refreshShown();
    }
}

// Copies whole characters, never part of one, and skips control characters. With a limit of 5,
// typing "defg" after "abc" gives "abcde". All of it lands in one setText(), so listeners hear of
// one change.
void InputField::append(const std::string& typed) {
    std::string value = text_;
    int count = codePoints(value);
    for (size_t i = 0; i < typed.size();) {
        size_t len = 1;
        while (i + len < typed.size() && continuation(static_cast<unsigned char>(typed[i + len]))) ++len;
        bool control = static_cast<unsigned char>(typed[i]) < 0x20 || typed[i] == 0x7F;
        if (!control && (characterLimit <= 0 || count < characterLimit)) {
            value.append(typed, i, len);
            ++count;
        }
        i += len;
    }
    caretClock_ = 0;
    caretShown_ = true;
    setText(std::move(value));
}

void InputField::eraseLast() {
    if (text_.empty()) return;
    // Steps back from the last byte to the first byte of its character: "aé" is three bytes, end
    // goes from 2 to 1, and "a" remains.
    size_t end = text_.size() - 1;
    while (end > 0 && continuation(static_cast<unsigned char>(text_[end]))) --end;
    caretClock_ = 0;
    caretShown_ = true;
    setText(text_.substr(0, end));
}

void InputField::refreshShown() {
    // The caret is added only to the displayed string, so text_ and the events do not contain it.
    if (Text* t = textComponent.get()) t->setText(caretShown_ && isFocused() ? text_ + kCaret : text_);
    if (Text* p = placeholder.get()) p->gameObject()->setActive(text_.empty() && !isFocused());
}

void InputField::remapReferences(const CloneMap& map) {
    Selectable::remapReferences(map);
    textComponent = map.map(textComponent);
    placeholder = map.map(placeholder);
    onValueChanged.remap(map);
    onEndEdit.remap(map);
}

} // namespace Keldo::Engine
