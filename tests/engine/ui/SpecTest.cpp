#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Templates.h"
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
    Ref<Text> title;
    int closes = 0, confirms = 0;
    void close() { ++closes; }
    void confirm() { ++confirms; }
    void remapReferences(const CloneMap& map) override { title = map.map(title); }

protected:
    FixturePopup(const FixturePopup&) = default;
};

UiNode fixtureDialog() {
    return UiNode{.id = "panel",
                  .kind = UiKind::Image,
                  .rect = UiRect::center({900, 700}),
                  .color = Color::rgba8(30, 34, 46),
                  .children = {UiPieces::title("title", "Fixture dialog"),
                               UiNode{.id = "message", .kind = UiKind::Text, .rect = UiRect::fill(150), .text = "Are you sure?"},
                               UiPieces::button("confirm", "OK", UiRect::at({0.5f, 0}, {0, 60}, {360, 120})),
                               UiPieces::closeButton()}};
}

void bindDialog(UiBindings& ui) {
    auto* popup = ui.root().addComponent<FixturePopup>();
    popup->title = &ui.get<Text>("title");
    ui.onClick("close", popup, &FixturePopup::close);
    ui.onClick("confirm", popup, &FixturePopup::confirm);
}

UiNode fixtureShop() {
    UiNode items{.id = "items",
                 .kind = UiKind::ScrollView,
                 .rect = UiRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -60}, {-60, -300}},
                 .color = Color::rgba8(20, 22, 30),
                 .layout = {.kind = UiLayout::Kind::Grid, .padding = Padding::all(20), .cellSize = {300, 300}, .cellSpacing = {20, 20}}};
    for (int i = 0; i < 12; ++i)
        items.children.push_back(UiPieces::button("buy" + std::to_string(i), "Buy", UiRect::center({300, 300}), "secondary"));
    return UiNode{.id = "shop",
                  .rect = UiRect::fill(),
                  .safeArea = true,
                  .children = {UiPieces::counter("coins", "icon_coin", UiRect::at({0, 1}, {30, -30}, {360, 90})), items,
                               UiPieces::closeButton()}};
}

void bindShop(UiBindings& ui) {
    auto* popup = ui.root().addComponent<FixturePopup>();
    ui.onClick("close", popup, &FixturePopup::close);
    for (int i = 0; i < 12; ++i) ui.onClick("buy" + std::to_string(i), popup, &FixturePopup::confirm);
}

void registerFixtureTemplates() {
    UiCatalogue::add("UiFixtureDialog", {.spec = fixtureDialog, .bind = bindDialog});
    UiCatalogue::add("UiFixtureShop", {.spec = fixtureShop, .bind = bindShop});
}

TEST(UiSpec, BuildsEveryKindAndBindsPartsById) {
    auto root = buildUi(fixtureDialog());
    UiBindings ui(*root);
    EXPECT_EQ(root->name(), "panel");
    EXPECT_TRUE(ui.has("close"));
    EXPECT_EQ(ui.get<Text>("message").text(), "Are you sure?");
    EXPECT_EQ(ui.get<Button>("confirm").gameObject()->findChild("Label")->getComponent<Text>()->text(), "OK");
    EXPECT_EQ(ui.find<Slider>("confirm"), nullptr);
    EXPECT_EQ(ui.find<Button>("nothing"), nullptr);

    auto scroll = buildUi(UiNode{.id = "list", .kind = UiKind::ScrollView,
                                 .children = {UiNode{.id = "row", .kind = UiKind::Text, .text = "a"}}});
    UiBindings lists(*scroll);
    EXPECT_EQ(lists.object("row").parent()->transform(), lists.get<ScrollView>("list").content()) << "children go into the content";
}

TEST(UiSpec, MistakesInSpecsAndBindingsAreClearErrors) {
    EXPECT_THROW(buildUi(UiNode{.id = "a", .children = {UiNode{.id = "b"}, UiNode{.id = "a"}}}), UiSpecError);
    EXPECT_THROW(buildUi(UiNode{.kind = UiKind::Text, .style = "noSuchStyle"}), std::invalid_argument);
    EXPECT_THROW(buildUi(UiNode{.kind = UiKind::Button, .skin = "noSuchSkin"}), std::invalid_argument);

    auto root = buildUi(fixtureDialog());
    UiBindings ui(*root, "dialog");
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
    GameObject* copy = GameObject::attach(GameObject::clone(*original), canvas->transform());
    UiBindings ui(*copy);
    ui.get<Button>("close").click();
    EXPECT_EQ(copy->getComponent<FixturePopup>()->closes, 1);
    EXPECT_EQ(original->getComponent<FixturePopup>()->closes, 0);
    EXPECT_EQ(copy->getComponent<FixturePopup>()->title.get(), &ui.get<Text>("title"));

    GameObject* byName = Templates::instantiate("UiFixtureDialog", canvas->transform());
    world.step();
    world.tap(rectOf(&UiBindings(*byName).object("confirm"))->worldRect().center());
    EXPECT_EQ(byName->getComponent<FixturePopup>()->confirms, 1);
}

void collectOutside(GameObject* g, const Rect& safe, std::vector<std::string>& out, const std::string& path) {
    std::string here = path + "/" + g->name();
    if (auto* rt = dynamic_cast<RectTransform*>(g->transform())) {
        Rect r = rt->worldRect();
        if (r.x < safe.x - 0.5f || r.y < safe.y - 0.5f || r.xMax() > safe.xMax() + 0.5f || r.yMax() > safe.yMax() + 0.5f)
            out.push_back(here);
    }
    ScrollView* scroll = g->getComponent<ScrollView>();
    for (const auto& c : g->children()) {
        // A scroll view's content is clipped to its viewport and may reach past the screen.
        if (scroll && scroll->content() && c->transform() == scroll->content()) continue;
        collectOutside(c.get(), safe, out, here);
    }
}

TEST(UiCatalogue, EveryRegisteredTemplateBuildsBindsAndFitsTheSafeArea) {
    registerFixtureTemplates();
    ASSERT_FALSE(UiCatalogue::names().empty());
    for (const std::string& name : UiCatalogue::names()) {
        SCOPED_TRACE(name);
        Testing::TestWorld world;
        GameObject* canvas = makeCanvas();
        std::unique_ptr<GameObject> built;
        try {
            built = UiCatalogue::build(name);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "building threw: " << e.what();
            continue;
        }
        GameObject* root = GameObject::attach(std::move(built), canvas->transform());
        world.step();
        EXPECT_TRUE(Templates::has(name));

        UiBindings ui(*root);
        EXPECT_FALSE(ui.ids().empty()) << "a template without ids cannot be bound";
        for (Button* b : root->getComponentsInChildren<Button>(true))
            EXPECT_GT(b->onClick.listenerCount(), 0) << "button '" << b->name() << "' is not bound";

        std::vector<std::string> outside;
        collectOutside(root, Canvas::safeArea(), outside, "");
        EXPECT_TRUE(outside.empty()) << "outside the safe area: " << ::testing::PrintToString(outside);
    }
}

} // namespace
} // namespace Keldo::Engine
