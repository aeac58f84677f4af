/*
 * Drives a text field through a simulated world with keys and taps, checking focus, typed text,
 * the caret and what listeners are told. The fixture builds a canvas with the field, a button to
 * tap instead, and a probe that sees leftover back presses, and it logs value changes and ended
 * edits separately. Keys take effect at the next step, so checks on them follow one, while taps,
 * direct setters and switching the field off are checked at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "tests/engine/ui/TestSupport.h"

namespace Keldo::Engine {
namespace {

using namespace UiTest;

// Counts the back presses that reach the game.
struct BackProbe : Component {
    int backs = 0;
    void update(float) override { backs += Input::getKeyDown(KeyCode::Escape) ? 1 : 0; }
};

// Members are initialised in declaration order and depend on it: the world comes before the
// canvas, the tree before its bindings, the bindings before the field. The listeners hold this
// object's address, so it must not be copied or moved.
struct FieldFixture {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    GameObject* root = place(Ui::panel({.rect = UiRect::fill(),
                                        .children = {Ui::inputField({.id = "name", .rect = UiRect::center({600, 100}, {0, 200}),
                                                                     .placeholder = "Your name", .characterLimit = 6}),
                                                     Ui::button({.id = "elsewhere", .rect = UiRect::center({300, 100}, {0, -300}), .label = "Ok"})}}),
                             canvas);
    UiBindings ui{*root};
    InputField& field = ui.get<InputField>("name");
    BackProbe* probe = world.create("probe")->addComponent<BackProbe>();
    std::vector<std::string> changes, ends;

    FieldFixture() {
        field.onValueChanged.addListener([this](const std::string& v) { changes.push_back(v); });
        field.onEndEdit.addListener([this](const std::string& v) { ends.push_back(v); });
        world.step();
    }
    void tap(const std::string& id) { world.tap(rectOf(&ui.object(id))->worldRect().center()); }
    std::string shown() const { return field.textComponent->text(); }
    bool placeholderShown() const { return field.placeholder->gameObject()->activeInHierarchy(); }
};

TEST(InputField, ATapFocusesItThenTypedTextBackspaceAndTheCaretFollowTheKeys) {
    FieldFixture f;
    f.world.typeText("lost"); // nothing holds the entry yet
    f.world.step();
    EXPECT_EQ(f.field.text(), "");
    EXPECT_TRUE(f.placeholderShown());
    EXPECT_FALSE(Input::textEntry());

    f.tap("name");
    EXPECT_TRUE(f.field.isFocused());
    EXPECT_TRUE(Input::textEntry());
    EXPECT_FALSE(f.placeholderShown());
    // The caret is part of the shown string, not of the field's value. The earlier "lost" was
    // dropped, not kept for the focus.
    EXPECT_EQ(f.shown(), InputField::kCaret);

    f.world.typeText("Zoë");
    f.world.step();
    f.world.typeText("\t"); // control characters are no text
    f.world.step();
    EXPECT_EQ(f.field.text(), "Zoë");
    EXPECT_EQ(f.shown(), std::string("Zoë") + InputField::kCaret);
    f.world.advance(InputField::kCaretBlinkSeconds + 0.05);
    EXPECT_EQ(f.shown(), "Zoë") << "the caret blinks";

    f.world.pressBackspace(); // the two bytes of one letter go together
    f.world.step();
    EXPECT_EQ(f.field.text(), "Zo");
    // The limit counts characters, not bytes: Zo leaves room for four, so 東京99 fits and x is cut,
    // although the result takes ten bytes in UTF-8.
    f.world.typeText("東京99x"); // six characters at most
    f.world.step();
    EXPECT_EQ(f.field.text(), "Zo東京99");
    EXPECT_EQ(f.changes, (std::vector<std::string>{"Zoë", "Zo", "Zo東京99"})) << "one change per edit that changed the value";
    EXPECT_TRUE(f.ends.empty());
}

TEST(InputField, BackReturnAndAPressElsewhereLeaveItAndOnlyTheFirstBackIsTheFields) {
    FieldFixture f;
    f.tap("name");
    f.world.typeText("Ann");
    // Text and back arrive in the same frame, and the text must be taken in first for the ended
    // edit to report Ann.
    f.world.pressBack();
    f.world.step();
    EXPECT_FALSE(f.field.isFocused());
    EXPECT_FALSE(Input::textEntry());
    EXPECT_EQ(f.probe->backs, 0) << "the back key left the field and went no further";
    EXPECT_EQ(f.ends, std::vector<std::string>{"Ann"});
    EXPECT_EQ(f.shown(), "Ann");
    f.world.pressBack();
    f.world.step();
    EXPECT_EQ(f.probe->backs, 1);

    f.tap("name");
    f.world.pressReturn();
    f.world.step();
    EXPECT_FALSE(f.field.isFocused());

    f.tap("name");
    f.tap("elsewhere");
    EXPECT_FALSE(f.field.isFocused());
    f.world.typeText("zz");
    f.world.step();
    EXPECT_EQ(f.field.text(), "Ann");
    // One end each for the back key, the return key and the tap elsewhere, though the last two
    // edits changed nothing.
    EXPECT_EQ(f.ends.size(), 3u);

    f.tap("name");
    f.root->setActive(false); // a field switched off lets go of the entry
    EXPECT_FALSE(Input::textEntry());
    EXPECT_EQ(InputField::focused(), nullptr);
}

TEST(InputField, SetTextNotifiesOnlyAChangeAndACopyOfTheTreeKeepsItsParts) {
    FieldFixture f;
    f.field.setText("Bo");
    f.field.setText("Bo");
    f.field.setTextWithoutNotify("Cy");
    EXPECT_EQ(f.changes, std::vector<std::string>{"Bo"});
    EXPECT_EQ(f.shown(), "Cy");
    EXPECT_FALSE(f.placeholderShown());

    // A cloned field that still pointed at the original's text would write into the wrong tree.
    // Comparing the text's parent with the copy's own object tells the two apart.
    GameObject* copy = GameObject::attach(GameObject::clone(*f.root), f.canvas->transform());
    auto& field = UiBindings(*copy).get<InputField>("name");
    EXPECT_EQ(field.textComponent->gameObject()->parent(), &UiBindings(*copy).object("name"));
    EXPECT_EQ(field.characterLimit, 6);
}

} // namespace
} // namespace Keldo::Engine
