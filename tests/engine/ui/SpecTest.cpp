/*
 * Covers the path from a declarative UiNode to a working popup: buildUi makes the objects,
 * UiBindings finds parts by id, and UiCatalogue pairs a spec function with a bind function under a
 * name. Two fixture popups, a dialog and a shop, supply the specs, and a small component counts
 * the clicks bound to it. Catalogue entries outlive a single test, so the fixtures are registered
 * once, while tests that add a name of their own remove it again. Errors are checked as closely as
 * successes, down to the names their messages mention.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Templates.h"
#include "engine/testing/TemplateCatalogueCheck.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPieces.h"
#include "engine/ui/UiStyles.h"
#include "tests/engine/ui/TestSupport.h"

namespace Keldo::Engine {
namespace {

using namespace UiTest;

// Behaviour bound to a fixture popup by id.
struct FixturePopup : Component {
    KELDO_CLONEABLE(FixturePopup)
    FixturePopup() = default;
    // Points at a part of the popup's own tree. After cloning, remapReferences must translate it,
    // or the copy would keep referring to the original's title.
    Ref<Text> title;
    int closes = 0, confirms = 0;
    void close() { ++closes; }
    void confirm() { ++confirms; }
    void remapReferences(const CloneMap& map) override { title = map.map(title); }

protected:
    // Protected, so outside code cannot copy a popup by value; a plain copy would still hold the
    // unmapped title.
    FixturePopup(const FixturePopup&) = default;
};

// The ids are the contract with bindDialog, which looks up "title", "confirm" and "close"; the
// last one comes from UiPieces::closeButton.
UiNode fixtureDialog() {
    return Ui::image({.id = "panel",
                      .rect = UiRect::center({900, 700}),
                      .color = Color::rgba8(30, 34, 46),
                      .children = {UiPieces::title("title", "Fixture dialog"),
                                   Ui::text({.id = "message", .rect = UiRect::fill(150), .text = "Are you sure?"}),
                                   UiPieces::button("confirm", "OK", UiRect::at({0.5f, 0}, {0, 60}, {360, 120})),
                                   UiPieces::closeButton()}});
}

// The component is added to the root first because the click bindings need it as their target.
// Living on the root, it is cloned together with the buttons that call it.
void bindDialog(UiBindings& ui) {
    auto* popup = ui.root().addComponent<FixturePopup>();
    popup->title = &ui.get<Text>("title");
    ui.onClick("close", popup, &FixturePopup::close);
    ui.onClick("confirm", popup, &FixturePopup::confirm);
}

UiNode fixtureShop() {
    UiNode items = Ui::scroll({.id = "items",
                               .rect = UiRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -60}, {-60, -300}},
                               .color = Color::rgba8(20, 22, 30),
                               .content = UiLayout::grid({300, 300}, {20, 20}, Padding::all(20))});
    // Makes buy0 to buy11. bindShop loops over the same count, so the two must change together: a
    // button left without a click is reported by checkTemplate.
    for (int i = 0; i < 12; ++i)
        items.children.push_back(UiPieces::button("buy" + std::to_string(i), "Buy", UiRect::center({300, 300}), "secondary"));
    return Ui::panel({.id = "shop",
                      .rect = UiRect::fill(),
                      .safeArea = true,
                      .children = {UiPieces::counter("coins", "icon_coin", UiRect::at({0, 1}, {30, -30}, {360, 90})), items,
                                   UiPieces::closeButton()}});
}

void bindShop(UiBindings& ui) {
    auto* popup = ui.root().addComponent<FixturePopup>();
    ui.onClick("close", popup, &FixturePopup::close);
    // All twelve buttons raise the same counter, so confirms tells how many purchases were clicked
    // but not which.
    for (int i = 0; i < 12; ++i) ui.onClick("buy" + std::to_string(i), popup, &FixturePopup::confirm);
}

void registerFixtureTemplates() {
    // The static initialiser runs once per process. Several tests call this function, in whatever
    // order they are run, and adding the same name a second time would throw UiSpecError.
    static const bool registered = [] {
        UiCatalogue::add("UiFixtureDialog", {.spec = fixtureDialog, .bind = bindDialog});
        UiCatalogue::add("UiFixtureShop", {.spec = fixtureShop, .bind = bindShop});
        return true;
    }();
    (void)registered;
}

TEST(UiSpec, BuildsEveryKindAndBindsPartsById) {
    auto root = buildUi(fixtureDialog());
    UiBindings ui(*root);
    EXPECT_EQ(root->name(), "panel");
    EXPECT_TRUE(ui.has("close"));
    EXPECT_EQ(ui.get<Text>("message").text(), "Are you sure?");
    // A button's caption is not on the button object itself but on a child named "Label" that
    // carries the Text.
    EXPECT_EQ(ui.get<Button>("confirm").gameObject()->findChild("Label")->getComponent<Text>()->text(), "OK");
    // find gives null in both cases: the part exists without that component, or no part has the
    // id. get throws instead, as the next test shows.
    EXPECT_EQ(ui.find<Slider>("confirm"), nullptr);
    EXPECT_EQ(ui.find<Button>("nothing"), nullptr);

    auto scroll = buildUi(UiNode{.id = "list", .kind = UiKind::ScrollView,
                                 .children = {UiNode{.id = "row", .kind = UiKind::Text, .text = "a"}}});
    UiBindings lists(*scroll);
    EXPECT_EQ(lists.object("row").parent()->transform(), lists.get<ScrollView>("list").content()) << "children go into the content";
}

TEST(UiSpec, MistakesInSpecsAndBindingsAreClearErrors) {
    // The clash is between the root and one of its children, so ids are unique over the whole tree
    // and not just among siblings.
    EXPECT_THROW(buildUi(UiNode{.id = "a", .children = {UiNode{.id = "b"}, UiNode{.id = "a"}}}), UiSpecError);
    EXPECT_THROW(buildUi(UiNode{.kind = UiKind::Text, .style = "noSuchStyle"}), std::invalid_argument);
    EXPECT_THROW(buildUi(UiNode{.kind = UiKind::Button, .skin = "noSuchSkin"}), std::invalid_argument);

    auto root = buildUi(fixtureDialog());
    UiBindings ui(*root, "dialog");
    // Written out instead of using EXPECT_THROW because the message is examined: it has to name
    // the part, the component type asked for and the label given to UiBindings.
    try {
        ui.get<Button>("message");
        FAIL() << "expected an error";
    } catch (const UiSpecError& e) {
        EXPECT_NE(std::string(e.what()).find("'message'"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Button"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("dialog"), std::string::npos) << e.what();
    }
    EXPECT_THROW(ui.object("missing"), UiSpecError);
}

TEST(UiSpec, CopiesOfATemplateKeepBoundClicksPointingAtTheCopy) {
    Testing::TestWorld world;
    registerFixtureTemplates();
    GameObject* canvas = makeCanvas();
    auto original = UiCatalogue::build("UiFixtureDialog");
    // The clone is taken from an original that was already bound, and bindDialog does not run
    // again for it. Its clicks can therefore reach the copy's popup only if cloning redirects
    // them, which the two counters below tell apart.
    GameObject* copy = GameObject::attach(GameObject::clone(*original), canvas->transform());
    UiBindings ui(*copy);
    ui.get<Button>("close").click();
    EXPECT_EQ(copy->getComponent<FixturePopup>()->closes, 1);
    EXPECT_EQ(original->getComponent<FixturePopup>()->closes, 0);
    EXPECT_EQ(copy->getComponent<FixturePopup>()->title.get(), &ui.get<Text>("title"));

    GameObject* byName = Templates::instantiate("UiFixtureDialog", canvas->transform());
    world.step();
    // A real tap, not click(), so the popup must be stepped first to have its rectangle laid out.
    // The earlier copy has a confirm button in the same place; the tap has to reach the popup
    // attached last.
    world.tap(rectOf(&UiBindings(*byName).object("confirm"))->worldRect().center());
    EXPECT_EQ(byName->getComponent<FixturePopup>()->confirms, 1);
}

// Each builder accepts only the options its kind reads.
template <typename Spec> concept HasSkin = requires(Spec s) { s.skin; };
// The presence of min stands for the whole set of slider options.
template <typename Spec> concept HasSlider = requires(Spec s) { s.min; };
template <typename Spec> concept HasChildren = requires(Spec s) { s.children; };
// These hold at compile time: giving a builder's spec an option it should not have stops the build
// before any test runs.
static_assert(HasSkin<Ui::ButtonSpec> && !HasSkin<Ui::TextSpec> && !HasSkin<Ui::ImageSpec>);
static_assert(HasSlider<Ui::SliderSpec> && !HasSlider<Ui::TextSpec> && !HasSlider<Ui::ButtonSpec>);
static_assert(!HasChildren<Ui::TextSpec> && !HasChildren<Ui::SliderSpec> && HasChildren<Ui::BoxSpec>);

TEST(UiBuilders, EachBuilderMakesItsKindWithItsOptions) {
    auto root = buildUi(Ui::panel(
        {.id = "root",
         .rect = UiRect::fill(),
         .children = {Ui::vbox({.id = "column", .rect = UiRect::center({400, 10}), .spacing = 12, .controlWidth = true,
                                .fit = UiFit::Height,
                                .children = {Ui::text({.id = "label", .text = "Hi", .style = "title", .fontSize = 50.f}),
                                             Ui::button({.id = "ok", .label = "OK", .skin = "secondary", .interactable = false})}}),
                      Ui::hbox({.id = "row", .spacing = 8}),
                      Ui::grid({.id = "cells", .cellSize = {50, 60}, .columns = 3}),
                      Ui::slider({.id = "volume", .min = 0, .max = 10, .value = 4, .wholeNumbers = true, .handle = false}),
                      Ui::scroll({.id = "list", .horizontal = true, .vertical = false, .content = UiLayout::horizontal(10),
                                  .children = {Ui::image({.id = "cell", .sprite = "icon_coin", .raycastTarget = false})}}),
                      Ui::image({.id = "hidden", .active = false})}}));
    UiBindings ui(*root);
    EXPECT_EQ(ui.get<Text>("label").text(), "Hi");
    EXPECT_FLOAT_EQ(ui.get<Text>("label").fontSize(), 50.f);
    EXPECT_FALSE(ui.get<Button>("ok").interactable());
    EXPECT_FLOAT_EQ(ui.get<VerticalLayoutGroup>("column").spacing(), 12.f);
    // The fit option shows up as a ContentSizeFitter on the box's own object, beside its layout
    // group.
    EXPECT_NE(ui.find<ContentSizeFitter>("column"), nullptr);
    EXPECT_FLOAT_EQ(ui.get<HorizontalLayoutGroup>("row").spacing(), 8.f);
    EXPECT_EQ(ui.get<GridLayoutGroup>("cells").cellSize(), Vec2(50, 60));
    // The value stays in the slider's own range: 4 between 0 and 10 reads back as 4, not as the
    // fraction 0.4.
    EXPECT_FLOAT_EQ(ui.get<Slider>("volume").value(), 4.f);
    EXPECT_TRUE(ui.get<ScrollView>("list").horizontal);
    // The list's layout group sits on the content object that holds the children, not on the
    // scroll view.
    EXPECT_NE(ui.get<ScrollView>("list").content()->gameObject()->getComponent<HorizontalLayoutGroup>(), nullptr);
    EXPECT_FALSE(ui.get<Image>("cell").raycastTarget());
    EXPECT_EQ(ui.get<Image>("cell").sprite(), "icon_coin");
    // An inactive part is still built and can be found by its id; it is only switched off.
    EXPECT_FALSE(ui.object("hidden").activeSelf());
}

TEST(UiCatalogue, EveryRegisteredTemplateBuildsBindsAndFitsTheSafeArea) {
    registerFixtureTemplates();
    for (const std::string& name : {std::string("UiFixtureDialog"), std::string("UiFixtureShop")}) {
        SCOPED_TRACE(name);
        // Each template gets a fresh world, so objects from one popup cannot affect the check of
        // the next.
        Testing::TestWorld world;
        std::vector<std::string> problems = Testing::checkTemplate(world, name);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    }
}

TEST(UiCatalogue, TheCheckNamesUnboundButtonsAndPartsOffTheScreen) {
    // Holds exactly two mistakes. The button has no bind function to give it a click, and the
    // image, 200 high and centred 1200 above the middle, spans 1100 to 1300 while the screen ends
    // at 960.
    UiCatalogue::add("UiFixtureFaulty", {.spec = [] {
        return Ui::panel({.id = "faulty",
                          .rect = UiRect::fill(),
                          .children = {UiPieces::button("unbound", "?", UiRect::center({200, 100})),
                                       Ui::image({.id = "offscreen", .rect = UiRect::center({200, 200}, {0, 1200})})}});
    }});
    std::vector<std::string> problems;
    {
        Testing::TestWorld world;
        problems = Testing::checkTemplate(world, "UiFixtureFaulty");
    }
    // Removed after the world: it puts back every template name it started with, and a name put
    // back without its catalogue entry fails every later walk of the templates.
    UiCatalogue::remove("UiFixtureFaulty");
    // Asserted, not expected, because the lines below index the list. They also rely on the order:
    // the unbound button comes before the part off the screen.
    ASSERT_EQ(problems.size(), 2u) << ::testing::PrintToString(problems);
    EXPECT_NE(problems[0].find("'unbound'"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("offscreen"), std::string::npos) << problems[1];
}

TEST(UiCatalogue, ASecondRegistrationOfANameIsRefusedAndKeepsTheFirstLook) {
    // The spec runs later, when the template is built, so it captures the pointer by value. That
    // works for the string literals passed here, which live as long as the program; a temporary
    // string's buffer would not.
    auto look = [](const char* mark) {
        return UiTemplate{.spec = [mark] {
            return Ui::panel({.id = "root", .rect = UiRect::fill(), .children = {Ui::panel({.id = mark, .rect = UiRect::fill()})}});
        }};
    };
    UiCatalogue::add("UiFixtureTwice", look("first"));
    try {
        UiCatalogue::add("UiFixtureTwice", look("second"));
        // ADD_FAILURE records the failure and carries on, whereas FAIL would return and skip the
        // removal at the end, leaving the name registered for later tests.
        ADD_FAILURE() << "the second registration was taken";
    } catch (const UiSpecError& e) {
        EXPECT_NE(std::string(e.what()).find("'UiFixtureTwice'"), std::string::npos) << e.what();
    }
    {
        Testing::TestWorld world;
        // Finding "first" shows that the refused registration left the stored spec untouched.
        EXPECT_NE(UiCatalogue::build("UiFixtureTwice")->findChild("first"), nullptr);
        UiCatalogue::remove("UiFixtureTwice");
        UiCatalogue::add("UiFixtureTwice", look("second"));
        EXPECT_NE(UiCatalogue::build("UiFixtureTwice")->findChild("second"), nullptr) << "a removed name may be registered again";
    }
    UiCatalogue::remove("UiFixtureTwice"); // after the world, as above
}

} // namespace
} // namespace Keldo::Engine
