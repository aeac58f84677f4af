/*
 * Checks on a running board that event objects are lent to tiles from a pool, and that the popup
 * for a collected amount plays and then hides itself. Pulling places an object under the tile's
 * event container; pushing returns it inactive, ready for the next pull of that kind. The popup
 * test uses no pool and drives its component directly.
 */
#include <gtest/gtest.h>

#include "Game/Core/AnimationDice.h"
#include "Game/Core/EventsPool.h"
#include "Game/Core/Tile.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "tests/game/Game/RunBoardFixture.h"

using namespace Keldo;

namespace {

class BoardEventsPool : public Testing::RunBoard {
protected:
    Tile* villageTile(Engine::Vec3 at) {
        Engine::GameObject* go = world.create("VillageTile");
        go->transform()->setPosition(at);
        Engine::GameObject* container = world.create("EventContainer", go->transform());
        // The offset shows up in the world position: a tile at y 40 holds its event object at
        // 40.2.
        container->transform()->setLocalPosition({0, 0.2f, 0});
        auto* tile = go->addComponent<Tile>();
        tile->eventContainer = Engine::Ref<Engine::Transform>(container->transform());
        tile->setTileEvent(TileEventType::Village);
        return tile;
    }
};

// One pool per kind: two village tiles get two objects, each on its tile's container; one given
// back is the one handed out next.
TEST_F(BoardEventsPool, TilesOfOneKindShareAPoolThatReusesWhatComesBack) {
    EventsPool* pool = EventsPool::instance();
    ASSERT_NE(pool, nullptr);
    Tile* a = villageTile({10, 40, 0});
    Tile* b = villageTile({12, 40, 0});
    Engine::GameObject* first = pool->pull(*a);
    Engine::GameObject* second = pool->pull(*b);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->transform()->parent(), a->eventContainer.get());
    EXPECT_EQ(second->transform()->parent(), b->eventContainer.get());
    EXPECT_NEAR(first->transform()->position().x, 10.f, 1e-5f);
    EXPECT_NEAR(first->transform()->position().y, 40.2f, 1e-5f);
    EXPECT_TRUE(first->activeInHierarchy());

    // The kind is passed along with the object and names the pool it goes back to.
    pool->push(TileEventType::Village, first);
    EXPECT_FALSE(first->activeSelf()) << "kept by the pool";
    // The other object is still out, so the returned one is the one to reuse, and it must move
    // from the first tile's container to the second's.
    EXPECT_EQ(pool->pull(*b), first) << "the object given back comes out again";
    EXPECT_EQ(first->transform()->parent(), b->eventContainer.get());
}

// A collected amount pops up, rises and is gone 0.8 s later, its scale back at 0.
TEST_F(BoardEventsPool, ACollectedAmountPopsRisesAndHides) {
    Engine::GameObject* go = world.create("Collected");
    // Starts hidden, so doAnimation() has to switch the object on itself.
    go->setActive(false);
    auto* text = go->addComponent<Engine::Text>();
    auto* popup = go->addComponent<FloatCollectingText>();
    popup->textAmount = Engine::Ref<Engine::Text>(text);
    const float y = go->transform()->localPosition().y;
    popup->doAnimation(1250);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_NE(text->text().find("1250"), std::string::npos) << text->text();
    world.advance(0.4, 0.02f);
    EXPECT_GT(go->transform()->localPosition().y, y);
    // Brings the total to 0.9 s, just past the 0.8 s the popup lasts.
    world.advance(0.5, 0.02f);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_NEAR(go->transform()->localScale().x, 0.f, 1e-4f);
}

} // namespace
