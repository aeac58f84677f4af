#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Game/Core/FightersInRange.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;
using namespace Keldo::Engine;

namespace {

class Fighter : public Component {};

// The list is left ordered by x, ties in the order they came, as a stable sort leaves it; the
// last kept one is the answer. Gone fighters and those not kept drop out.
TEST(FightersInRange, LargestXLeavesTheListInStableOrder) {
    Testing::TestWorld world;
    const std::vector<std::vector<float>> cases{{}, {1}, {3, 1, 2}, {2, 2, 1, 2, 0}, {5, 4, 3, 2, 1}, {1, 1, 1}, {-1, 4, 4, -1, 0, 4}};
    for (const std::vector<float>& xs : cases) {
        SCOPED_TRACE(testing::Message() << xs.size() << " fighters");
        std::vector<Ref<Fighter>> list;
        std::vector<Fighter*> made;
        for (float x : xs) {
            GameObject* g = world.create("fighter");
            g->transform()->setPosition({x, 0, 0});
            made.push_back(g->addComponent<Fighter>());
            list.emplace_back(made.back());
        }
        GameObject* gone = world.create("gone");
        list.insert(list.begin() + long(list.size() / 2), Ref<Fighter>(gone->addComponent<Fighter>()));
        destroy(gone);
        world.step();
        std::vector<Fighter*> expected = made;
        std::stable_sort(expected.begin(), expected.end(), [](Fighter* a, Fighter* b) {
            return a->transform()->position().x < b->transform()->position().x;
        });
        Fighter* found = FightersInRange::largestX(list, [](const Fighter&) { return true; });
        EXPECT_EQ(found, expected.empty() ? nullptr : expected.back());
        ASSERT_EQ(list.size(), expected.size());
        for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].get(), expected[i]) << i;
    }
}

} // namespace
