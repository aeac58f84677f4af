/*
 * Checks and saves the name typed by the player. Each edit passes through onInputValueChanged,
 * which filters the text and hides the last refusal; Save then runs isValidName on what the field
 * holds and either stores the name and closes, or shows the marker. The check decodes UTF-8 by
 * hand, one code point at a time, and asks the C library whether each is a letter or digit. The
 * look at the end builds the children and connects these handlers.
 */
#include "Popup/PopupNickName.h"

#include <locale.h>
#include <wctype.h>

#include "Helper/UserProfile.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

namespace {

// Decodes one code point at `i`, moving past it; false for bytes that are not UTF-8.
bool nextCodePoint(std::string_view s, size_t& i, char32_t& out) {
    // Reads s[i] unchecked, so the caller must keep i below s.size(). On failure neither i nor out
    // is changed.
    const auto b = static_cast<unsigned char>(s[i]);
    // The high bits of the first byte give the length; a stray continuation byte or an impossible
    // lead byte gives 0 and is refused.
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) return false;
    // Example: for C3 A9 the length is 2 and the lead byte leaves 0x03; the second byte adds 0x29,
    // giving (0x03 << 6) | 0x29 = 0xE9.
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < len; ++k) {
        const auto cb = static_cast<unsigned char>(s[i + k]);
        if ((cb & 0xC0) != 0x80) return false;
        c = (c << 6) | (cb & 0x3F);
    }
    // The least value that needs each length, indexed by length. It refuses overlong forms: C0 80
    // decodes to 0, which is below 0x80. The next line also refuses surrogates and values above
    // 0x10FFFF.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kLeast[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += len;
    out = c;
    return true;
}

// Letters and digits of every script, by the C library's Unicode tables.
bool isLetterOrDigit(char32_t c) {
    // Created on the first call and kept for the life of the program. Using its own locale makes
    // the answer independent of the one the process has set.
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    if (!utf8) {
        Log::once("nickname-locale", "no C.UTF-8 locale: names are checked for ASCII letters and digits only");
        // The range test comes first, so without the locale a letter such as U+00E9 is refused
        // whatever the process locale says.
        return c < 0x80 && iswalnum(wint_t(c));
    }
    return iswalnum_l(wint_t(c), utf8) != 0;
}

std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
    // An empty pattern is found at every position, so the loop below would not end.
    if (from.empty()) return s;
    // The search resumes after the inserted text, so a replacement that contains the pattern is
    // not replaced again.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
    return s;
}

} // namespace

bool PopupNickName::isValidName(std::string_view utf8, int minLength, int maxLength) {
    int units = 0;
    for (size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        if (!nextCodePoint(utf8, i, c) || !isLetterOrDigit(c)) return false;
        // Length is counted in UTF-16 units, so a code point above 0xFFFF counts as two. With
        // limits 3 and 16, two such letters make 4 units and are long enough, while nine make 18
        // and are too many.
        units += c > 0xFFFF ? 2 : 1;
    }
    // Empty text skips the loop with 0 units, so it passes only if minLength is 0 or less.
    return units >= minLength && units <= maxLength;
}

// A popup kept from an earlier ask opens without that ask's refusal.
void PopupNickName::onEnable() {
    Popup::onEnable();
    if (GameObject* m = markerInvalid.get()) m->setActive(false);
}

void PopupNickName::onStart() {
    if (GameObject* m = markerInvalid.get()) m->setActive(false);
    if (Text* t = textAsk.get()) t->setText(StringUtils::FormatString(kAskFormat, kProductName));
    // The limits are read once, here; with 3 and 16 the line reads "3 to 16 letters or digits, no
    // spaces".
    if (Text* t = textLimit.get()) t->setText(StringUtils::FormatString(kLimitFormat, minLength, maxLength));
}

void PopupNickName::onInputValueChanged(const std::string& value) {
    if (GameObject* m = markerInvalid.get()) m->setActive(false);
    // replaceAll works on its own copy, so value is left alone even if it refers to the field's
    // own text.
    if (InputField* field = inputField.get()) field->setText(replaceAll(value, kFilteredText, kFilterReplacement));
}

bool PopupNickName::isInputFieldValid() const {
    const InputField* field = inputField.get();
    return field && isValidName(field->text(), minLength, maxLength);
}

void PopupNickName::onClickButtonSave() {
    if (!isInputFieldValid()) {
        if (GameObject* m = markerInvalid.get()) m->setActive(true);
        return;
    }
    // The check above fails without a field, so inputField can be used directly here. The save
    // comes before the event because the event carries no name, and a listener has to read it
    // back.
    UserProfile::saveUsername(inputField->text());
    EventBus::TriggerEvent(UsernameUpdatedEvent{});
    close();
}

void PopupNickName::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    textAsk = map.map(textAsk);
    textLimit = map.map(textLimit);
    inputField = map.map(inputField);
    markerInvalid = map.map(markerInvalid);
}

namespace {

using namespace Keldo::PopupLook;

UiNode nickNameSpec() {
    // textAsk and textLimit are left blank for onStart to fill, and markerInvalid is hidden by
    // onEnable.
    return frame("Your Name", {900, 760},
                 {label("textAsk", "", UiRect::at({0.5f, 1}, {0, -170}, {780, 100})),
                  Ui::inputField({.id = "inputField", .rect = UiRect::at({0.5f, 1}, {0, -300}, {700, 110}), .color = kCell,
                                  .placeholder = "Type a name"}),
                  label("textLimit", "", UiRect::at({0.5f, 1}, {0, -400}, {780, 60}), "caption"),
                  label("markerInvalid", "This name cannot be used", UiRect::at({0.5f, 1}, {0, -470}, {780, 60}), "caption"),
                  button("buttonSave", "Save", UiRect::at({0.5f, 0}, {0, 70}, {420, 120})), UiPieces::closeButton()});
}

void bindNickName(UiBindings& ui) {
    auto* popup = bindPopup<PopupNickName>(ui);
    popup->textAsk = ref<Text>(ui, "textAsk");
    popup->textLimit = ref<Text>(ui, "textLimit");
    popup->inputField = ref<InputField>(ui, "inputField");
    popup->markerInvalid = Ref<GameObject>(&ui.object("markerInvalid"));
    ui.get<Text>("markerInvalid").setColor(Color::rgba8(255, 110, 100));
    // The field is used without a null test, so nickNameSpec must keep an input field with this
    // id.
    popup->inputField->onValueChanged.addListener(popup, &PopupNickName::onInputValueChanged);
    ui.onClick("buttonSave", popup, &PopupNickName::onClickButtonSave);
    ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
}

} // namespace

void registerPopupNickNameLook() { PopupLook::add<PopupNickName>(nickNameSpec, bindNickName); }

Popup* showPopupNickName(CanvasGlobal& canvas) { return canvas.open<PopupNickName>(); }

} // namespace Keldo
