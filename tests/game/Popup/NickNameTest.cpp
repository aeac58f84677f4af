/*
 * Types names into the rename popup of a running lobby and checks which of them are kept. The
 * helpers go the way a player does, from the settings to the rename popup, its field and the save
 * button. A refused name shows the marker, leaves the popup open and the profile unchanged. An
 * accepted one closes the popup and must read the same in the profile, the preference store, the
 * settings and the lobby's badge.
 */
#include <gtest/gtest.h>

#include <string>

#include "Helper/UserProfile.h"
#include "Popup/PopupNickName.h"
#include "Popup/PopupSetting.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/game/Game/Lobby/LobbyTestSupport.h"

using namespace Keldo;
using namespace Keldo::Engine;
using Keldo::Testing::LobbyWorld;

namespace {

class Rename : public LobbyWorld {
protected:
    // A missing part or one without a text gives an empty string, so a wrong lookup fails the
    // comparison instead of crashing.
    static std::string textOf(GameObject* part) {
        Text* t = part ? part->getComponent<Text>() : nullptr;
        return t ? t->text() : "";
    }
    // A failed ASSERT here returns from this helper only; the test that called it runs on.
    void openRename() {
        tap("buttonSetting");
        world.advance(0.6);
        tapInPopups("buttonRename");
        world.advance(0.6);
        ASSERT_TRUE(CanvasGlobal::instance()->isAlreadyShown<PopupNickName>());
    }
    // Taps the field, clears what it holds and types `name`.
    void typeName(const std::string& name) {
        tapInPopups("inputField");
        auto* field = inPopups("inputField")->getComponent<InputField>();
        ASSERT_TRUE(field->isFocused());
        // The size counts bytes, not letters, so a name beyond ASCII gets more presses than it has
        // letters: nine for the three of "東京都". The spare presses meet an empty field.
        for (size_t n = field->text().size(); n > 0; --n) {
            world.pressBackspace();
            world.step();
        }
        world.typeText(name);
        world.step();
    }
    bool refused() { return inPopups("markerInvalid")->activeSelf(); }
};

} // namespace

TEST_F(Rename, NamesOutsideTheRulesAreRefusedAndNothingIsSaved) {
    const std::string before = UserProfile::mainUser()->userName;
    openRename();
    EXPECT_FALSE(refused());
    EXPECT_EQ(textOf(inPopups("textLimit")), "3 to 16 letters or digits, no spaces");
    EXPECT_NE(textOf(inPopups("textAsk")).find(PopupNickName::kProductName), std::string::npos);
    struct Case {
        const char* name;
        const char* why;
    };
    // The plain lengths lie one outside the limits, 2 and 17 against 3 to 16. Length is counted in
    // UTF-16 units: eight letters of two units and one of a single unit make 17, so nine visible
    // letters are too many.
    for (const Case& c : {Case{"Al", "two letters"}, Case{"Abcdefghijklmnopq", "seventeen letters"}, Case{"Ann Lee", "a space"},
                          Case{"Ann!", "a punctuation mark"}, Case{"Bo_b", "an underscore"}, Case{"Zoe😀", "a picture"},
                          Case{"𝐀𝐁𝐂𝐃𝐄𝐅𝐆𝐇a", "nine letters of seventeen UTF-16 units"}, Case{"", "nothing"}}) {
        SCOPED_TRACE(c.why);
        typeName(c.name);
        // For the empty name the edit is the deletion of the previous case's text, as nothing is
        // typed after it.
        EXPECT_FALSE(refused()) << "an edit hides the marker";
        tapInPopups("buttonSave");
        EXPECT_TRUE(refused());
        EXPECT_TRUE(CanvasGlobal::instance()->isAlreadyShown<PopupNickName>()) << "it stays open";
        EXPECT_EQ(UserProfile::mainUser()->userName, before);
    }
    // After a tap on save one press closes the popup; straight after typing, the first press would
    // only leave the field.
    world.pressBack();
    world.advance(0.6);
    ASSERT_FALSE(CanvasGlobal::instance()->isAlreadyShown<PopupNickName>());
    // The settings are still open underneath, so the rename button can be tapped without going
    // through the lobby again.
    tapInPopups("buttonRename");
    world.advance(0.6);
    EXPECT_FALSE(refused()) << "asked again, it opens without the last refusal";
}

TEST_F(Rename, ANameWithinTheRulesIsSavedShownInSettingsAndOnTheBadgeAndKeptAcrossAStart) {
    struct Case {
        const char* name;
        const char* why;
    };
    // The first two cases sit on the limits, 3 and 16 letters. "𝐀b" has two letters but 2 + 1 = 3
    // units, just enough.
    for (const Case& c : {Case{"Abc", "the shortest"}, Case{"Abcdefghijklmno6", "the longest"}, Case{"Пётр", "Cyrillic"},
                          Case{"東京都", "Han"}, Case{"𝐀b", "a letter of two UTF-16 units counts two"},
                          Case{"Ka\u200Bi", "an invisible character is dropped as it is typed"}}) {
        SCOPED_TRACE(c.why);
        openRename();
        typeName(c.name);
        world.pressBack(); // leaves the field, not the popup
        world.step();
        EXPECT_TRUE(CanvasGlobal::instance()->isAlreadyShown<PopupNickName>());
        tapInPopups("buttonSave");
        world.advance(0.6);
        EXPECT_FALSE(CanvasGlobal::instance()->isAlreadyShown<PopupNickName>());
        std::string expected = c.name;
        // The zero-width space takes three bytes in UTF-8, so three are erased and "Kai" is
        // expected.
        if (const size_t at = expected.find("\u200B"); at != std::string::npos) expected.erase(at, 3);
        EXPECT_EQ(UserProfile::mainUser()->userName, expected);
        EXPECT_EQ(PreferenceStore::getString(UserProfile::kUserNameKey, ""), expected) << "stored";
        EXPECT_EQ(textOf(inPopups("textName")), expected) << "the settings show it";
        EXPECT_EQ(textOf(widget("profile")->findDescendant("textName")), expected) << "the lobby's badge shows it";
        world.pressBack(); // closes the settings
        world.advance(0.6);
    }
    // Reads the profile again from the store, as a start does; the last case of the loop left
    // "Kai" there.
    UserProfile::loadMainUser();
    EXPECT_EQ(UserProfile::mainUser()->userName, "Kai");
}

TEST_F(Rename, TheRenameFieldOnScreen) {
    openRename();
    typeName("Ann Lee");
    tapInPopups("buttonSave");
    tapInPopups("inputField"); // focused again: the caret shows, the marker stays until an edit
    Keldo::Testing::expectScreenshot(world, "lobby_rename");
}
