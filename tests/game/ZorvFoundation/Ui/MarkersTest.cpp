/*
 * Checks the badges on list cells and the tree of notification dots. For badges, a MarkerManager
 * on the cell takes chained calls and passes them to the badge components that the same cell
 * carries. For dots, a refresh starts at one node, goes down through its sub-nodes and asks the
 * source beside each node for news, and a node shows its dot when it or a sub-node has some. A
 * fake source supplies the news and counts how often it is refreshed.
 */
#include <gtest/gtest.h>

#include "ZorvFoundation/Ui/MarkerManager.h"
#include "ZorvFoundation/Ui/Markers.h"
#include "ZorvFoundation/Ui/NotificationNode.h"
#include "ZorvFoundation/Ui/NotificationSource.h"
#include "ZorvFoundation/Utility/BehaviourExtensions.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;
using Engine::GameObject;
using Engine::Testing::TestWorld;

namespace {

// A component, so that it can sit on the node's own object, and a source whose answers the test
// sets through plain fields.
class FakeSource : public Engine::Component, public NotificationSource {
public:
    bool news = false;
    bool enabledSource = true;
    // Counts refresh calls, which shows whether a refresh reached this source or stopped above it.
    int refreshed = 0;
    bool hasNotification() const override { return news; }
    bool isNotificationEnabled() const override { return enabledSource; }
    void refreshNotification() override { ++refreshed; }
};

struct Node {
    NotificationNode* node = nullptr;
    GameObject* dot = nullptr;
    FakeSource* source = nullptr;
};

// Builds a node with its dot as a child and, if asked, a source on the same object. The source is
// added after the node, so these tests rely on the node finding a source that was not there when
// the node was added. Without a source, the node depends on its sub-nodes alone.
Node makeNode(TestWorld& world, const char* name, bool withSource) {
    Node n;
    auto* object = world.create(name);
    n.dot = world.create("dot", object->transform());
    n.node = object->addComponent<NotificationNode>();
    n.node->iconAlarm = n.dot;
    if (withSource) n.source = object->addComponent<FakeSource>();
    return n;
}

} // namespace

// The cell has a level badge only. The alarm and lock calls in the chain find no badge and are
// passed over, and the chain still returns the same manager.
TEST(Markers, ManagerForwardsToTheBadgesTheCellHasAndSkipsTheRest) {
    TestWorld world;
    auto* cell = world.create("HeroCell");
    auto* levelText = world.create("Level", cell->transform())->addComponent<Engine::Text>();
    auto* level = cell->addComponent<MarkerLevel>();
    level->textLevel = levelText;
    cell->addComponent<MarkerManager>();

    MarkerSetter* manager = BehaviourExtensions::getMarkerManager(cell);
    ASSERT_NE(manager, nullptr);
    MarkerSetter& chained = manager->setMarkerLevel(5, MarkerLevelFormat::NumberOnly).setMarkerAlarm(true).setMarkerLocked(true);
    EXPECT_EQ(&chained, manager);
    EXPECT_EQ(levelText->text(), "5");

    // Sets the pattern of the short kind, with {0} standing for the number: 7 becomes "L7". The
    // long kind keeps its own pattern and still gives "Level 7".
    manager->initMarkerLevel(MarkerLevelFormat::ShortText, "L{0}");
    manager->setMarkerLevel(7, MarkerLevelFormat::ShortText);
    EXPECT_EQ(levelText->text(), "L7");
    manager->setMarkerLevel(7, MarkerLevelFormat::LongText);
    EXPECT_EQ(levelText->text(), "Level 7");
    manager->setMarkerLevel(7, static_cast<MarkerLevelFormat>(9));
    EXPECT_EQ(levelText->text(), "7") << "an unknown kind writes the number only";

    // An object without a manager gives null, so callers must test the result before chaining on
    // it.
    EXPECT_EQ(BehaviourExtensions::getMarkerManager(world.create("Plain")), nullptr);
}

TEST(Markers, AlarmIconAndLocks) {
    TestWorld world;
    auto* cell = world.create("StageCell");
    auto* dot = world.create("Alarm", cell->transform());
    auto* icon = world.create("Icon", cell->transform())->addComponent<Engine::Image>();
    auto* lockText = world.create("LockText", cell->transform())->addComponent<Engine::Text>();
    auto* unlockedA = world.create("OpenA", cell->transform());
    auto* unlockedB = world.create("OpenB", cell->transform());
    auto* lockedLook = world.create("Closed", cell->transform());
    cell->addComponent<MarkerAlarm>()->alarm = dot;
    cell->addComponent<MarkerIcon>()->markerIcon = icon;
    // The double lock swaps two lists: locking hides all of listUnlocked and shows listLocked, and
    // unlocking does the reverse. Two unlocked objects are used to show that the whole list is
    // switched and not just its first entry.
    auto* lock = cell->addComponent<MarkerLockingDouble>();
    lock->textLockedContent = lockText;
    lock->listUnlocked = {unlockedA, unlockedB};
    lock->listLocked = {lockedLook};
    auto* manager = cell->addComponent<MarkerManager>();

    manager->setMarkerAlarm(false).setMarkerIcon("icon_fire").setMarkerLocked(true).initLockedContent("Stage 3");
    EXPECT_FALSE(dot->activeSelf());
    EXPECT_EQ(icon->sprite(), "icon_fire");
    EXPECT_FALSE(unlockedA->activeSelf());
    EXPECT_FALSE(unlockedB->activeSelf());
    EXPECT_TRUE(lockedLook->activeSelf());
    EXPECT_EQ(lockText->text(), "Stage 3");

    manager->initLockedContent("").setMarkerLocked(false).setMarkerAlarm(true);
    EXPECT_EQ(lockText->text(), "Stage 3") << "an empty text keeps the previous one";
    EXPECT_TRUE(unlockedA->activeSelf());
    EXPECT_FALSE(lockedLook->activeSelf());
    EXPECT_TRUE(dot->activeSelf());

    // The single lock has one object, shown while locked, and no text label here, so
    // initLockedContent must pass without touching anything.
    auto* single = world.create("Single");
    auto* padlock = world.create("Padlock", single->transform());
    single->addComponent<MarkerLockingSingle>()->markerLocked = padlock;
    single->addComponent<MarkerManager>()->setMarkerLocked(false).initLockedContent("ignored without a label");
    EXPECT_FALSE(padlock->activeSelf());
}

// The root has no source, so its dot can come only from its sub-nodes. One refresh on the root
// updates the dots below it as well and refreshes the busy source once.
TEST(NotificationTree, DotShowsWhenTheSourceOrAnySubNodeHasNews) {
    TestWorld world;
    Node root = makeNode(world, "Root", false);
    Node quiet = makeNode(world, "Quiet", true);
    Node busy = makeNode(world, "Busy", true);
    busy.source->news = true;
    root.node->listSubNode = {quiet.node, busy.node};

    root.node->refreshNotification();
    EXPECT_TRUE(root.dot->activeSelf());
    EXPECT_TRUE(root.node->hasNotification());
    EXPECT_FALSE(quiet.dot->activeSelf());
    EXPECT_TRUE(busy.dot->activeSelf());
    EXPECT_EQ(busy.source->refreshed, 1);

    // Changing the source does not move the dots by itself; another refresh carries the change up
    // to the root.
    busy.source->news = false;
    root.node->refreshNotification();
    EXPECT_FALSE(root.dot->activeSelf());

    // A destroyed sub-node counts as absent.
    busy.source->news = true;
    // The step lets the destruction take effect. The root's list still holds the entry, so the
    // refresh has to skip it and go on to the busy node.
    Engine::destroy(quiet.node->gameObject());
    world.step();
    root.node->refreshNotification();
    EXPECT_TRUE(root.dot->activeSelf());
}

// The page's own source and the item both have news, so a dark page dot can only come from the
// disabled flag. The refresh stops at the page before it reaches either source, which is why both
// counts stay at 1 after two refreshes.
TEST(NotificationTree, DisabledSourceSilencesItsSubtree) {
    TestWorld world;
    Node page = makeNode(world, "Page", true);
    Node item = makeNode(world, "Item", true);
    item.source->news = true;
    page.source->news = true;
    page.node->addSubNode(item.node);

    page.node->refreshNotification();
    ASSERT_TRUE(page.dot->activeSelf());
    ASSERT_TRUE(item.dot->activeSelf());

    page.source->enabledSource = false;
    page.node->refreshNotification();
    EXPECT_FALSE(page.dot->activeSelf());
    EXPECT_FALSE(page.node->hasNotification());
    EXPECT_TRUE(item.dot->activeSelf()) << "the sub-node keeps the dot of its last refresh";
    EXPECT_EQ(item.source->refreshed, 1) << "nor is it refreshed";
    EXPECT_EQ(page.source->refreshed, 1);
}
