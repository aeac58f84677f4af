/*
 * Exercises the shared button widgets on small hand-built hierarchies: tinting of labels and extra
 * graphics, price buttons with currency icons, positive and negative button pairs, tabs, and
 * previous/next paging. Widgets are wired by setting their public fields, as a template would do.
 * Tints and clicks are driven through simulated pointer input and frame steps, because fades need
 * time to run; the tab, pager and button pair tests call the widgets directly and read the result
 * at once.
 */
#include <gtest/gtest.h>

#include "ZorvFoundation/Ui/ButtonMultiGraphic.h"
#include "ZorvFoundation/Ui/ButtonPrice.h"
#include "ZorvFoundation/Ui/ButtonText.h"
#include "ZorvFoundation/Ui/ButtonTextNode.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Ui/ItemResource.h"
#include "ZorvFoundation/Ui/UiButtonTab.h"
#include "ZorvFoundation/Ui/UiPrevNext.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/scene/GameObject.h"
#include "Templates/WidgetTemplates.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/TestSupport.h"

using namespace Keldo;
using Engine::Color;
using Engine::GameObject;
using Engine::Testing::TestWorld;

namespace {
// Creates the object with a RectTransform from the start and then hangs it under `parent`, which
// UI layout needs.
GameObject* uiObject(const std::string& name, GameObject* parent) {
    return GameObject::attach(GameObject::makeWith<Engine::RectTransform>(name), parent->transform());
}

// Compares with a small tolerance, since the tints come out of multiplied and interpolated floats.
void expectColor(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

struct LabelledButton {
    ButtonText* button = nullptr;
    Engine::Text* label = nullptr;
    Engine::Image* extra = nullptr;
};

// Builds a button with a background as its target graphic, plus a label and one extra image as
// children. The label is also the graphic that m_Text points to.
LabelledButton makeButton(GameObject* canvas) {
    GameObject* root = uiObject("Button", canvas);
    // Gives the button an area that covers {540, 960}, the point where the tests press.
    Engine::UiTest::rectOf(root)->setSizeDelta({400, 200});
    LabelledButton b;
    auto* background = root->addComponent<Engine::Image>();
    b.button = root->addComponent<ButtonText>();
    b.button->setTargetGraphic(background);
    b.label = uiObject("Label", root)->addComponent<Engine::Text>();
    // Label and extra image ignore raycasts, so the press lands on the background that belongs to
    // the button.
    b.label->setRaycastTarget(false);
    b.extra = uiObject("Extra", root)->addComponent<Engine::Image>();
    b.extra->setRaycastTarget(false);
    b.button->m_Text = b.label;
    b.button->addToListExtraGraphic(b.extra);
    // Passed on purpose: the list must skip a null graphic, and the first test checks that its
    // size stays 1.
    b.button->addToListExtraGraphic(nullptr);
    return b;
}
} // namespace

// Pressing tints the label and the extra graphics with the chosen block's pressed colour times its
// multiplier, over that block's fade time.
TEST(ZorvFoundationButtonText, PressTintsLabelAndExtrasWithTheChosenBlock) {
    // Runs once for each source of colours. The two blocks differ in both colour and fade time, so
    // using the wrong one cannot pass.
    for (bool sync : {true, false}) {
        SCOPED_TRACE(sync ? "button's own block" : "label's own block");
        TestWorld world;
        LabelledButton b = makeButton(Engine::UiTest::makeCanvas());
        EXPECT_EQ(b.button->listExtraGraphic.size(), 1u) << "a null graphic is not added";
        Engine::ColorBlock own = b.button->colors();
        own.pressedColor = {0.5f, 0.5f, 0.5f, 1};
        // Raises the expected red, green and blue to 0.5 * 1.5 = 0.75. The label's block keeps its
        // default multiplier, and its pressed colour is expected unchanged.
        own.colorMultiplier = 1.5f;
        own.fadeDuration = 0.2f;
        b.button->setColors(own);
        Engine::ColorBlock label;
        label.pressedColor = {0.2f, 0.4f, 0.6f, 0.8f};
        label.fadeDuration = 0.4f;
        b.button->m_TextColorBlock = label;
        b.button->syncColorTint = sync;
        world.step();

        world.pointerDown({540, 960});
        world.step();
        const Color target = sync ? own.colorFor(Engine::SelectionState::Pressed) : label.pressedColor;
        const float fade = sync ? 0.2f : 0.4f;
        EXPECT_TRUE(b.label->fading());
        // For the label's block this is 0.2 s, the moment at which a fade timed by the button's
        // own block would already be over.
        world.advance(fade * 0.5);
        EXPECT_TRUE(b.label->fading()) << "still on its way halfway through the fade";
        // The extra 0.05 s takes the clock past the end of the fade, where the tint has to equal
        // the target: 0.25 s in total for the 0.2 s fade, 0.45 s for the 0.4 s one.
        world.advance(fade * 0.5 + 0.05);
        expectColor(b.label->tint(), target, "label");
        expectColor(b.extra->tint(), target, "extra graphic");
        world.pointerUp({540, 960});
        world.step();
    }
}

// The label is the condition for all extra tinting: with m_Text null a press leaves the extra
// graphics white too.
TEST(ZorvFoundationButtonText, WithoutALabelNothingElseIsTintedAndSetTextIsIgnored) {
    TestWorld world;
    LabelledButton b = makeButton(Engine::UiTest::makeCanvas());
    b.button->m_Text = nullptr;
    {
        // The inner braces end the claim right after setText(), so an error logged later is not
        // covered by it.
        Engine::Testing::ExpectError claim(world, "has no label"); // a text set for nothing is reported
        b.button->setText("ignored");
    }
    world.step();
    world.pointerDown({540, 960});
    world.advance(0.5);
    expectColor(b.extra->tint(), Color::white(), "extra graphic untouched");
    EXPECT_EQ(b.label->text(), "");
}

// Here the extras have a colour block of their own, used when syncColorTint is off. Switching the
// button off resets them directly instead of leaving the last tint behind.
TEST(ZorvFoundationButtonMultiGraphic, TintsItsExtrasAndClearsThemToWhiteWhenSwitchedOff) {
    TestWorld world;
    GameObject* canvas = Engine::UiTest::makeCanvas();
    GameObject* root = uiObject("Button", canvas);
    Engine::UiTest::rectOf(root)->setSizeDelta({400, 200});
    root->addComponent<Engine::Image>();
    auto* button = root->addComponent<ButtonMultiGraphic>();
    auto* extra = uiObject("Extra", root)->addComponent<Engine::Image>();
    extra->setRaycastTarget(false);
    button->listExtraGraphic.emplace_back(extra);
    button->syncColorTint = false;
    // Only the disabled colour is changed, so red on the extra image can come from this block
    // alone.
    button->m_ExtraColorBlock.disabledColor = {1, 0, 0, 1};
    world.step();
    button->setInteractable(false);
    world.step();
    world.advance(0.2);
    expectColor(extra->tint(), {1, 0, 0, 1}, "disabled colour of the extra block");
    button->setActive(false);
    // Read without a step in between: the reset to white happens inside setActive() and does not
    // fade.
    expectColor(extra->tint(), Color::white(), "cleared when switched off");

    button->setColorTintNormal({0, 1, 0, 1});
    expectColor(button->colors().normalColor, {0, 1, 0, 1}, "normal colour replaced");
}

// Reuses one button for three prices, as a list would, and checks that text slot and icon follow
// the latest price each time.
TEST(ZorvFoundationButtonPrice, ShowsThePriceInItsSlotAndOneCurrencyIconThatLetsTapsThrough) {
    TestWorld world;
    registerWidgetTemplates();
    GameObject* canvas = Engine::UiTest::makeCanvas();
    GameObject* root = uiObject("Price", canvas);
    Engine::UiTest::rectOf(root)->setSizeDelta({400, 200});
    root->addComponent<Engine::Image>();
    auto* button = root->addComponent<ButtonPrice>();
    button->m_Text = uiObject("First", root)->addComponent<Engine::Text>();
    // Never handed to the button: its place in the hierarchy alone makes it the secondary text.
    Engine::Text* second = uiObject("Second", root)->addComponent<Engine::Text>();
    GameObject* container = uiObject("Icons", root);
    button->iconCurrencyContainer = container->transform();
    button->textOrder = TextSlot::Secondary;
    int clicks = 0;
    button->onClick.addListener([&] { ++clicks; });

    button->setupPrice(PackagePricing(CurrencyType::Diamond, 150, ""));
    EXPECT_EQ(second->text(), "150");
    // The primary text has to stay empty while the price goes to the secondary slot.
    EXPECT_EQ(button->uiText()->text(), "");
    ASSERT_EQ(container->childCount(), 1);
    ItemResource* icon = container->child(0)->getComponent<ItemResource>();
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->textAmount->gameObject()->activeSelf()) << "the icon shows no amount";
    EXPECT_FALSE(icon->interactable());

    button->setupPrice(PackagePricing(CurrencyType::Diamond, 300, ""));
    EXPECT_EQ(second->text(), "300");
    // The icon of the former price is gone only after a frame, so the children are counted after
    // this step.
    world.step();
    EXPECT_EQ(container->childCount(), 1) << "a reused button shows one icon, of its current price";

    world.tap({540, 960});
    world.steps(2);
    EXPECT_EQ(clicks, 1) << "a tap on the icon reaches the button";

    // The slot is read by each setupPrice() call, so a change takes effect with the next price.
    button->textOrder = TextSlot::Primary;
    button->setupPrice(PackagePricing(CurrencyType::Gold, 7, ""));
    EXPECT_EQ(button->uiText()->text(), "7");
    world.step();
    ASSERT_EQ(container->childCount(), 1);
    EXPECT_EQ(container->child(0)->getComponent<ItemResource>()->primaryIcon->sprite(), "icon_Gold")
        << "the icon of the current currency";
}

TEST(ZorvFoundationButtonTextNode, ShowsOneButtonAtATime) {
    TestWorld world;
    GameObject* canvas = Engine::UiTest::makeCanvas();
    GameObject* root = uiObject("Node", canvas);
    auto* node = root->addComponent<ButtonTextNode>();
    LabelledButton yes = makeButton(canvas);
    LabelledButton no = makeButton(canvas);
    node->buttonPositive = yes.button;
    node->buttonNegative = no.button;
    node->setPositive(false);
    EXPECT_FALSE(yes.button->gameObject()->activeSelf());
    EXPECT_TRUE(no.button->gameObject()->activeSelf());
    // Writes to both buttons, also the hidden one, so a later switch shows the right text without
    // setting it again.
    node->setText("Buy");
    EXPECT_EQ(yes.label->text(), "Buy");
    EXPECT_EQ(no.label->text(), "Buy");
    node->setInactive();
    EXPECT_FALSE(no.button->gameObject()->activeSelf());
}

// A tab's index is its position in listButtonTab. Choosing a tab switches that "On" object on and
// the others off, then runs the action, even if the tab was already selected.
TEST(ZorvFoundationUiButtonTab, SelectsOneTabAndRunsTheActionOnEveryChoice) {
    TestWorld world;
    GameObject* root = world.create("Tabs");
    auto* tabs = root->addComponent<UiButtonTab>();
    std::vector<GameObject*> positives;
    for (int i = 0; i < 3; ++i) {
        GameObject* tab = world.create("Tab", root->transform());
        // The listed node sits on "On", with "Off" beside it under the same tab.
        GameObject* on = world.create("On", tab->transform());
        world.create("Off", tab->transform());
        tabs->listButtonTab.emplace_back(on->addComponent<ItemNode>());
        positives.push_back(on);
    }
    int runs = 0;
    // Selects the first tab and already runs the action once, unlike the pager's init() below.
    tabs->setData(0, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(tabs->tabIndex(), 0);
    EXPECT_TRUE(positives[0]->activeSelf());
    EXPECT_FALSE(positives[1]->activeSelf());
    EXPECT_FALSE(positives[2]->activeSelf());
    tabs->onClickTab(0);
    EXPECT_EQ(runs, 2) << "the selected tab runs the action again";
    tabs->onClickTab(2);
    EXPECT_TRUE(positives[2]->activeSelf());
    EXPECT_FALSE(positives[0]->activeSelf());
    // Index 5 matches none of the three tabs, so all of them end up switched off.
    tabs->onClickTab(5);
    for (GameObject* p : positives) EXPECT_FALSE(p->activeSelf()) << "an index outside the list";
}

// The index stays between 0 and the count minus one, and each arrow is hidden at its own end.
TEST(ZorvFoundationUiPrevNext, ArrowsShowWhereThereIsSomewhereToGo) {
    TestWorld world;
    GameObject* root = world.create("Pager");
    auto* pager = root->addComponent<UiPrevNext>();
    pager->buttonPrev = world.create("Prev", root->transform());
    pager->buttonNext = world.create("Next", root->transform());
    std::vector<int> seen;
    // The count is set before init(), which decides the arrows from it. The action reads the index
    // after it has changed, so the first press records 1.
    pager->setMaxCount(3)->init(0, [&] { seen.push_back(pager->currentIndex()); });
    EXPECT_TRUE(seen.empty()) << "init does not run the action";
    EXPECT_FALSE(pager->buttonPrev->activeSelf());
    EXPECT_TRUE(pager->buttonNext->activeSelf());
    pager->onClickButtonNext();
    pager->onClickButtonNext();
    EXPECT_FALSE(pager->buttonNext->activeSelf());
    EXPECT_TRUE(pager->buttonPrev->activeSelf());
    // Index 2 is the last of three, so this press leaves it at 2; the action still runs and
    // records 2 a second time.
    pager->onClickButtonNext();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 2})) << "a press at the end keeps the index and still runs";
    pager->onClickButtonPrev();
    EXPECT_EQ(pager->currentIndex(), 1);

    auto* empty = world.create("Empty")->addComponent<UiPrevNext>();
    empty->buttonPrev = world.create("Prev");
    empty->buttonNext = world.create("Next");
    // Without a count there is nowhere to go in either direction, and an empty action has to be
    // tolerated when Next is pressed.
    empty->init(0, {});
    EXPECT_FALSE(empty->buttonPrev->activeSelf());
    EXPECT_FALSE(empty->buttonNext->activeSelf());
    empty->onClickButtonNext();
    EXPECT_EQ(empty->currentIndex(), 0);
}
