/*
 * Checks the small display widgets: resource icon, two-sided and three-sided nodes, rating star,
 * sliced progress bar and in-game reward label. The tests build objects by hand in a TestWorld,
 * wire the public fields that a template would otherwise fill, call one method and read back the
 * active flags, texts, scales or sizes. Creation order matters for the node widgets, since they
 * find their other sides among the following siblings.
 */
#include <gtest/gtest.h>

#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Ui/ItemNode3.h"
#include "ZorvFoundation/Ui/ItemResource.h"
#include "ZorvFoundation/Ui/ItemRewardInGame.h"
#include "ZorvFoundation/Ui/ItemText.h"
#include "ZorvFoundation/Ui/ProgressBarNonCanvasSliced.h"
#include "ZorvFoundation/Ui/RatingStar.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/TestSupport.h"

using namespace Keldo;
using Engine::GameObject;
using Engine::Testing::TestWorld;

namespace {
// Builds the object with a RectTransform from the start and then attaches it as a child. The
// parent is dereferenced, so it must not be null. The scene owns the result, and the returned
// pointer is just a handle.
GameObject* uiObject(const std::string& name, GameObject* parent) {
    return GameObject::attach(GameObject::makeWith<Engine::RectTransform>(name), parent->transform());
}

// Handles to the parts of one icon that the tests read; the scene owns the objects behind them.
struct ResourceIcon {
    ItemResource* item = nullptr;
    Engine::Text* amount = nullptr;
    ItemText* bubble = nullptr;
};

// Wires an icon by hand: the amount label and the description bubble are children of the icon, and
// the bubble has a label child of its own. A TestWorld must already exist, because the objects are
// attached to a scene.
ResourceIcon makeIcon(GameObject* parent) {
    GameObject* root = uiObject("Icon", parent);
    ResourceIcon icon;
    icon.item = root->addComponent<ItemResource>();
    icon.item->canvasGroup = root->addComponent<Engine::CanvasGroup>();
    icon.amount = uiObject("Amount", root)->addComponent<Engine::Text>();
    icon.item->textAmount = icon.amount;
    GameObject* bubble = uiObject("Description", root);
    uiObject("Label", bubble)->addComponent<Engine::Text>();
    icon.bubble = bubble->addComponent<ItemText>();
    icon.item->groupDescription = icon.bubble;
    return icon;
}
} // namespace

TEST(ZorvFoundationItemResource, AmountLabelFollowsTheCurrentAmount) {
    TestWorld world;
    ResourceIcon icon = makeIcon(Engine::UiTest::makeCanvas());
    // The bubble is switched on first; otherwise the check that setData hides it would pass
    // without setData doing anything.
    icon.bubble->setActive(true);

    icon.item->setData(PackageItem(RewardType::Gold, 1, 0));
    EXPECT_FALSE(icon.amount->gameObject()->activeSelf()) << "a single item shows no amount";
    EXPECT_FALSE(icon.bubble->activeSelf()) << "setData hides the description";
    EXPECT_EQ(icon.item->packageItem.rewardType, RewardType::Gold);

    // A reused icon: the label hidden for amount 1 shows again for 5.
    icon.item->setAmount(5);
    EXPECT_TRUE(icon.amount->gameObject()->activeSelf());
    EXPECT_EQ(icon.amount->text(), "5");

    icon.item->setData(PackageItem(RewardType::Gold, 2, 0));
    EXPECT_EQ(icon.amount->text(), "2");
    // The second argument is a prefix, so 15 with "x" reads "x15".
    icon.item->setAmount(15, "x");
    EXPECT_EQ(icon.amount->text(), "x15");

    icon.item->hideTextAmount();
    EXPECT_FALSE(icon.amount->gameObject()->activeSelf());

    icon.item->setInteractable(false);
    EXPECT_FALSE(icon.item->interactable());
    EXPECT_FALSE(icon.item->canvasGroup->blocksRaycasts());
}

// The holder halves everything below it, so the bubble must reach a local scale of 1 / 0.5 = 2 to
// appear at its natural size.
TEST(ZorvFoundationItemResource, TapGrowsTheBubbleToItsNaturalSizeTowardsTheCentre) {
    TestWorld world;
    GameObject* canvas = Engine::UiTest::makeCanvas();
    GameObject* holder = uiObject("Holder", canvas);
    holder->transform()->setLocalScale({0.5f, 0.5f, 1});
    ResourceIcon icon = makeIcon(holder);
    auto* iconRect = Engine::UiTest::rectOf(icon.item->gameObject());
    iconRect->setAnchoredPosition({-600, 0}); // world x = 540 - 300
    icon.bubble->setActive(false);
    world.step();

    icon.item->onClick();
    EXPECT_TRUE(icon.bubble->activeSelf());
    EXPECT_FLOAT_EQ(icon.bubble->transform()->localScale().x, 0.f);
    // The canvas centre is at x = 540 and the icon at 240, so the expected x is (1080 + 240) / 3 =
    // 440: the bubble moves two thirds of the way from the icon to the centre, which keeps it away
    // from the screen edge.
    EXPECT_NEAR(icon.bubble->transform()->position().x, (2 * 540.f + 240.f) / 3.f, 0.01f);
    world.advance(0.35);
    EXPECT_FLOAT_EQ(icon.bubble->transform()->localScale().x, 2.f) << "1 / the parent's scale";

    // With the flag off, a click must leave the bubble hidden. It is hidden by hand first, since
    // the earlier click left it open.
    icon.item->willShowDescription = false;
    icon.bubble->setActive(false);
    icon.item->onClick();
    EXPECT_FALSE(icon.bubble->activeSelf());
}

// The node takes its own object as the positive side and the next sibling as the negative one, so
// both must exist, in this order, before the component is added. One label sits in a child and the
// other on the side's own object, which covers both places a label may be found.
TEST(ZorvFoundationItemNode, SwitchesWiresItsSidesAndSetsOnlyShownLabels) {
    TestWorld world;
    GameObject* canvas = Engine::UiTest::makeCanvas();
    GameObject* positive = uiObject("Positive", canvas);
    GameObject* negative = uiObject("Negative", canvas);
    Engine::Text* positiveLabel = uiObject("Label", positive)->addComponent<Engine::Text>();
    Engine::Text* negativeLabel = negative->addComponent<Engine::Text>();
    auto* node = positive->addComponent<ItemNodeText>();
    ASSERT_EQ(node->itemPositive.get(), positive) << "its own object";
    ASSERT_EQ(node->itemNegative.get(), negative) << "the next sibling";

    node->setPositive(true);
    node->toggle();
    EXPECT_FALSE(node->isPositive());
    EXPECT_TRUE(negative->activeSelf());
    node->setTextNegative("shown")->setTextPositive("hidden side");
    EXPECT_EQ(negativeLabel->text(), "shown");
    EXPECT_EQ(positiveLabel->text(), "") << "a hidden side has no label to set";
    node->setInactive();
    EXPECT_FALSE(positive->activeSelf());
    EXPECT_FALSE(negative->activeSelf());

    // A and B are created after Negative and so follow it as siblings; the three-state node on
    // Negative picks them up as its second and third items.
    GameObject* a = uiObject("A", canvas);
    GameObject* b = uiObject("B", canvas);
    // setInactive hid this object above, so it is shown again before it gets its new component;
    // the check after setState then proves that State2 hid it.
    negative->setActive(true);
    auto* three = negative->addComponent<ItemNode3>();
    EXPECT_EQ(three->item2.get(), a);
    EXPECT_EQ(three->item3.get(), b);
    three->setState(TriState::State2);
    EXPECT_FALSE(negative->activeSelf());
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
}

// The positive side follows the active flag. The negative side shows when the star is inactive or
// when keepNegativeOnActive is set, so the flag changes the outcome in just one case: an active
// star.
TEST(ZorvFoundationRatingStar, NegativeStaysUnderAnActiveStarWhenAsked) {
    TestWorld world;
    struct Row {
        bool keepNegative, active, positiveShown, negativeShown;
    };
    for (const Row& row : {Row{false, true, true, false}, Row{false, false, false, true}, Row{true, true, true, true},
                           Row{true, false, false, true}}) {
        SCOPED_TRACE(testing::Message() << "keep " << row.keepNegative << " active " << row.active);
        GameObject* root = world.create("Star");
        auto* star = root->addComponent<RatingStar>();
        star->keepNegativeOnActive = row.keepNegative;
        star->positive = world.create("Positive", root->transform());
        star->negative = world.create("Negative", root->transform());
        star->setActive(row.active);
        EXPECT_EQ(star->positive->activeSelf(), row.positiveShown);
        EXPECT_EQ(star->negative->activeSelf(), row.negativeShown);
    }
}

// The fill's width is bar width * value - 2 * padding. With width 2 and padding 0.05, a value of 1
// gives 2 - 0.1 = 1.9 and 0.5 gives 1 - 0.1 = 0.9.
TEST(ZorvFoundationProgressBarNonCanvasSliced, FillIsClampedAndNeverVanishes) {
    TestWorld world;
    GameObject* root = world.create("Bar");
    auto* bar = root->addComponent<ProgressBarNonCanvasSliced>();
    bar->background = world.create("Background", root->transform())->addComponent<Engine::SpriteRenderer>();
    bar->fill = world.create("Fill", root->transform())->addComponent<Engine::SpriteRenderer>();
    bar->fill->setSize({1, 0.2f});
    bar->fillWidthPadding = 0.05f;
    bar->setWidth(2.f);
    EXPECT_FLOAT_EQ(bar->background->size().x, 2.f);
    EXPECT_FLOAT_EQ(bar->fillSizeX(), 1.9f);
    struct Row {
        float value, kept, fillWidth;
    };
    // Values are clamped to 0..1 before they are kept: 1.4 becomes 1 and -1 becomes 0. At 0 the
    // formula would give -0.1, so the width stops at a floor of 0.015 and the size never turns
    // negative.
    for (const Row& row : {Row{0.5f, 0.5f, 0.9f}, Row{0.f, 0.f, 0.015f}, Row{1.4f, 1.f, 1.9f}, Row{-1.f, 0.f, 0.015f}}) {
        SCOPED_TRACE(row.value);
        bar->setValue(row.value);
        EXPECT_FLOAT_EQ(bar->value(), row.kept);
        EXPECT_NEAR(bar->fillSizeX(), row.fillWidth, 1e-6f);
        EXPECT_FLOAT_EQ(bar->fill->size().y, 0.2f) << "height unchanged";
    }
}

// The amount is written in full, with neither a thousands separator nor a shortened form.
TEST(ZorvFoundationItemRewardInGame, ShowsThePlainInteger) {
    TestWorld world;
    GameObject* root = world.create("Reward");
    auto* reward = root->addComponent<ItemRewardInGame>();
    reward->text_Amount = root->addComponent<Engine::Text>();
    reward->setData(12500);
    EXPECT_EQ(reward->text_Amount->text(), "12500");
}
