/*
 * Builds small object trees in a TestWorld, calls one helper on them and reads the result back
 * from the components. Delayed calls make no progress by themselves, so those tests step or
 * advance the world and compare a run counter before and after. The text and interface tests
 * depend on the order in which components and children are added, because that order decides which
 * one a lookup finds first. The fixture gives each of its tests a new world with one host
 * component to run delayed calls on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ZorvFoundation/Utility/BehaviourExtensions.h"

using namespace Keldo;
using namespace Keldo::Engine;
using Keldo::Engine::Testing::TestWorld;
using BE = Keldo::BehaviourExtensions;

namespace {
class Host : public Component {};

// Has no Component base, which is what makes it an interface for the lookups; a component gains it
// through a second base class.
class IBadge {
public:
    virtual ~IBadge() = default;
    virtual int badge() const = 0;
};
// Extends IBadge, so a RedDot is found under both interfaces while a Badge is found under IBadge
// alone.
class IRedDot : public IBadge {};
// No component here implements it, which gives the lookups a type that must miss.
class IUnused {
public:
    virtual ~IUnused() = default;
    virtual void unused() = 0;
};

class Badge : public Component, public IBadge {
public:
    explicit Badge(int n) : n_(n) {}
    int badge() const override { return n_; }

private:
    int n_;
};
class RedDot : public Component, public IRedDot {
public:
    explicit RedDot(int n) : n_(n) {}
    int badge() const override { return n_; }

private:
    int n_;
};
// Leaves badge() pure, so it is abstract and a component at once. That separates "abstract" from
// "interface" in the assertions below, and DerivedBadge shows that an interface inherited through
// a base component is still found.
class BadgeBase : public Component, public IBadge {};
class DerivedBadge : public BadgeBase {
public:
    int badge() const override { return 3; }
};

// Holds no text itself; the button text helpers take it as the starting point and look for Text
// components from its object.
class FakeButtonText : public Component {};

// Being abstract is not enough: BadgeBase is refused because it derives from Component, as is the
// concrete Badge, and a non-class type is refused too.
static_assert(InterfaceType<IBadge>);
static_assert(!InterfaceType<Badge>);
static_assert(!InterfaceType<BadgeBase>);
static_assert(!InterfaceType<int>);

// Keeps the order of the list, so comparing the result checks the lookup order as well as which
// components were found.
std::vector<int> badges(const std::vector<IBadge*>& list) {
    std::vector<int> out;
    for (IBadge* b : list) out.push_back(b->badge());
    return out;
}

template <typename TText = WorldText> TText* textOn(GameObject* object, const std::string& initial) {
    auto* t = object->addComponent<TText>();
    t->setText(initial);
    return t;
}

// The object is created with a RectTransform from the start and attached afterwards; without a
// parent a null transform is passed on.
GameObject* uiObject(const std::string& name, GameObject* parent = nullptr) {
    return GameObject::attach(GameObject::makeWith<RectTransform>(name), parent ? parent->transform() : nullptr);
}
} // namespace

class BehaviourExtensionsTest : public ::testing::Test {
protected:
    TestWorld world;
    // Must stay below world, since members are initialised in declaration order and this
    // initialiser uses it.
    Host* host = world.create("host")->addComponent<Host>();
};

// Zero, negative and one-frame delays are all held back until the next step, so a caller can
// finish its own work first. The three extra steps show that each call runs once and does not
// repeat.
TEST_F(BehaviourExtensionsTest, DelayedCallNeverRunsInsideTheCall) {
    int runs = 0;
    BE::invokeDelayed(host, 0, [&runs] { ++runs; });
    BE::invokeDelayed(host, -1, [&runs] { ++runs; });
    BE::invokeDelayedOneFrame(host, [&runs] { ++runs; });
    EXPECT_EQ(runs, 0);
    world.step();
    EXPECT_EQ(runs, 3);
    world.steps(3);
    EXPECT_EQ(runs, 3);
}

TEST_F(BehaviourExtensionsTest, DelayedCallWaitsScaledTime) {
    // At scale 2 a delay of 1 is over after 0.5 of unscaled time: 0.45 gives 0.9 scaled, too
    // early, and 0.1 more gives 1.1.
    Time::setTimeScale(2);
    int runs = 0;
    BE::invokeDelayed(host, 1, [&runs] { ++runs; });
    // An empty callable comes due together with the real one and must pass without effect.
    BE::invokeDelayed(host, 1, nullptr);
    world.advance(0.45);
    EXPECT_EQ(runs, 0);
    world.advance(0.1);
    EXPECT_EQ(runs, 1);
}

TEST_F(BehaviourExtensionsTest, DelayedCallIsDroppedWithItsHost) {
    struct Case {
        const char* what;
        void (*end)(Host*);
    };
    const Case cases[] = {
        {"object switched off", [](Host* h) { h->gameObject()->setActive(false); }},
        {"behaviour disabled", [](Host* h) { h->setEnabled(false); }},
        {"object destroyed", [](Host* h) { destroy(h->gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host* h = world.create("h")->addComponent<Host>();
        int runs = 0;
        BE::invokeDelayed(h, 0.5f, [&runs] { ++runs; });
        // One step puts the delay under way before the host is ended, well short of its 0.5
        // seconds.
        world.step();
        c.end(h);
        // The two surviving hosts are switched back on before time moves past the delay. A call
        // that was merely paused would then run, so a count of 0 proves it was dropped.
        if (!h->isDestroyed()) {
            h->gameObject()->setActive(true);
            h->setEnabled(true);
        }
        world.advance(1);
        EXPECT_EQ(runs, 0);
    }
}

TEST_F(BehaviourExtensionsTest, DelayedCallStopsThroughItsHandle) {
    int runs = 0;
    SequenceId id = BE::invokeDelayed(host, 0.2f, [&runs] { ++runs; });
    // Zero is not a valid handle here, so the test stops at once rather than asking the host to
    // stop nothing.
    ASSERT_NE(id, 0u);
    host->stopSequence(id);
    world.advance(1);
    EXPECT_EQ(runs, 0);
}

TEST_F(BehaviourExtensionsTest, AlphaKeepsTheColour) {
    // withAlpha returns a new colour, while setAlpha writes to the component; the exact
    // comparisons show that red, green and blue pass through unchanged.
    EXPECT_EQ(BE::withAlpha(Color{0.1f, 0.2f, 0.3f, 1}, 0.4f), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    auto* sprite = world.create("s")->addComponent<SpriteRenderer>();
    sprite->setColor({0.5f, 0.6f, 0.7f, 1});
    BE::setAlpha(sprite, 0.25f);
    EXPECT_EQ(sprite->color(), (Color{0.5f, 0.6f, 0.7f, 0.25f}));
    auto* image = uiObject("i")->addComponent<Image>();
    image->setColor({0.1f, 0.2f, 0.3f, 0.9f});
    BE::setAlpha(image, 0.5f);
    EXPECT_EQ(image->color(), (Color{0.1f, 0.2f, 0.3f, 0.5f}));
}

TEST_F(BehaviourExtensionsTest, ActivationHelpers) {
    GameObject* a = world.create("a");
    GameObject* b = world.create("b");
    BE::setActiveAll({a, b}, false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    BE::setActiveTrue(a);
    EXPECT_TRUE(a->activeSelf());
    BE::setActiveFalse(a);
    EXPECT_FALSE(a->activeSelf());
}

TEST_F(BehaviourExtensionsTest, ButtonTextSetsTheSecondAndThirdActiveText) {
    GameObject* button = uiObject("button");
    auto* buttonText = button->addComponent<FakeButtonText>();
    Text* own = textOn<Text>(button, "own");
    // Sits between the button's own text and the label, so if inactive objects were counted, "Buy"
    // would land here instead of on the label.
    GameObject* hidden = uiObject("hidden", button);
    Text* skipped = textOn<Text>(hidden, "hidden");
    hidden->setActive(false);
    GameObject* label = uiObject("label", button);
    Text* second = textOn<Text>(label, "second");
    Text* third = textOn<Text>(uiObject("deep", label), "third");

    // Active texts are counted in tree order with the button's own as the first: own, second,
    // third.
    BE::setTextSecondary(buttonText, "Buy");
    BE::setTextTertiary(buttonText, "100");
    EXPECT_EQ(own->text(), "own");
    EXPECT_EQ(skipped->text(), "hidden");
    EXPECT_EQ(second->text(), "Buy");
    EXPECT_EQ(third->text(), "100");

    // With a single text there is no second or third, and both calls must leave the first alone.
    GameObject* single = uiObject("single");
    auto* singleButton = single->addComponent<FakeButtonText>();
    Text* only = textOn<Text>(single, "only");
    BE::setTextSecondary(singleButton, "x");
    BE::setTextTertiary(singleButton, "x");
    EXPECT_EQ(only->text(), "only");
}

TEST_F(BehaviourExtensionsTest, TrySetTextPrefersOwnThenFirstActiveDescendant) {
    GameObject* root = world.create("root");
    GameObject* off = world.create("off", root->transform());
    WorldText* offText = textOn(off, "off");
    off->setActive(false);
    // Its text lies two levels down but comes before "later", a direct child of root. The search
    // is therefore depth first, not nearest first.
    GameObject* branch = world.create("branch", root->transform());
    WorldText* deep = textOn(world.create("deep", branch->transform()), "deep");
    WorldText* later = textOn(world.create("later", root->transform()), "later");

    BE::trySetText(root, "set");
    EXPECT_EQ(offText->text(), "off");
    EXPECT_EQ(deep->text(), "set");
    EXPECT_EQ(later->text(), "later");

    WorldText* own = textOn(root, "own");
    BE::trySetText(root, "mine");
    EXPECT_EQ(own->text(), "mine");
    EXPECT_EQ(deep->text(), "set");

    // A tree without any text has nothing to compare; the call just has to return normally.
    BE::trySetText(world.create("bare"), "nothing");
}

TEST_F(BehaviourExtensionsTest, TrySetTextUiPrefersOwnThenFirstActiveDescendant) {
    GameObject* root = uiObject("root");
    GameObject* off = uiObject("off", root);
    Text* offText = textOn<Text>(off, "off");
    off->setActive(false);
    Text* deep = textOn<Text>(uiObject("deep", uiObject("branch", root)), "deep");
    // A WorldText on the root must not count as its own text for the UI variant, which goes on to
    // the Text below.
    textOn<WorldText>(root, "world");

    BE::trySetTextUi(root, "set");
    EXPECT_EQ(offText->text(), "off");
    EXPECT_EQ(deep->text(), "set");
    Text* own = textOn<Text>(root, "own");
    BE::trySetTextUi(root, "mine");
    EXPECT_EQ(own->text(), "mine");
    BE::trySetTextUi(uiObject("bare"), "nothing");
}

TEST_F(BehaviourExtensionsTest, RandomOffsetsStayInRangeAndDrawInOrder) {
    for (int i = 0; i < 200; ++i) {
        Vec3 flat = BE::getRandomOffsetPosition(2, OffsetDimension::TwoD);
        EXPECT_EQ(flat.z, 0.f);
        EXPECT_LE(std::abs(flat.x), 2.f);
        EXPECT_LE(std::abs(flat.y), 2.f);
        float n = BE::getRandomSignedNumber(3);
        EXPECT_LE(std::abs(n), 3.f);
    }
    Random::seed(7);
    // Separate declarators are evaluated left to right, so x, y and z take the first three draws
    // in that order. As arguments of one call their order would be unspecified.
    float x = Random::range(-1.f, 1.f), y = Random::range(-1.f, 1.f), z = Random::range(-1.f, 1.f);
    Random::seed(7);
    // Taking the difference makes the check independent of whether seeding resets the counter.
    uint64_t before = Random::drawCount();
    EXPECT_EQ(BE::getRandomOffsetPosition(1, OffsetDimension::ThreeD), Vec3(x, y, z));
    EXPECT_EQ(Random::drawCount() - before, 3u);
}

TEST(BehaviourExtensionsTextTest, FirstCharToUpper) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The first character may take several bytes. Subtracting 0x20 from the code point works for é
    // (E9 to C9), but ÿ (FF) maps to 178, and ÷ (F7) would wrongly become × (D7), so it must stay
    // as it is.
    const Case cases[] = {
        {"", ""}, {"a", "A"}, {"hero", "Hero"}, {"Hero", "Hero"}, {"1st", "1st"},
        {"élan", "Élan"}, {"ÿ", "Ÿ"}, {"щит", "Щит"}, {"ωmega", "Ωmega"}, {"÷", "÷"},
    };
    for (const Case& c : cases) EXPECT_EQ(BE::FirstCharToUpper(c.in), c.out) << c.in;
}

TEST_F(BehaviourExtensionsTest, InterfaceLookupsInComponentAndTreeOrder) {
    GameObject* root = world.create("root");
    root->addComponent<Host>();
    root->addComponent<RedDot>(2);
    root->addComponent<Badge>(1);
    root->addComponent<DerivedBadge>();
    GameObject* off = world.create("off", root->transform());
    off->addComponent<Badge>(9);
    off->setActive(false);
    GameObject* child = world.create("child", root->transform());
    child->addComponent<Badge>(4);

    // Component order on root gives 2, 1, 3, with Host passed over. The child search appends 4 and
    // leaves out the 9 on the inactive object.
    EXPECT_EQ(badges(BE::GetInterfaces<IBadge>(root)), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(badges(BE::GetInterfacesInChildren<IBadge>(root)), (std::vector<int>{2, 1, 3, 4}));
    EXPECT_EQ(BE::GetInterface<IBadge>(root)->badge(), 2);
    EXPECT_EQ(BE::GetInterfaceInChildren<IBadge>(child)->badge(), 4);
    EXPECT_EQ(BE::GetInterfaces<IRedDot>(root).size(), 1u);

    // A non-null start value, never dereferenced, proves that a failed lookup writes null to the
    // output.
    IUnused* none = reinterpret_cast<IUnused*>(1);
    EXPECT_FALSE(BE::tryGetInterface<IUnused>(root, none));
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(BE::GetInterface<IUnused>(root), nullptr);
    EXPECT_TRUE(BE::GetInterfaces<IUnused>(root).empty());
    EXPECT_EQ(BE::getMarkerManager<IUnused>(root), nullptr);
    IBadge* marker = nullptr;
    EXPECT_TRUE(BE::tryGetMarkerManager<IBadge>(root, marker));
    EXPECT_EQ(marker->badge(), 2);
}

TEST_F(BehaviourExtensionsTest, AddUniqueComponentReusesTheExistingOne) {
    GameObject* object = world.create("camera");
    Host* added = BE::addUniqueComponent<Host>(object);
    EXPECT_EQ(BE::addUniqueComponent<Host>(object), added);
    EXPECT_EQ(object->getComponents<Host>().size(), 1u);
}
