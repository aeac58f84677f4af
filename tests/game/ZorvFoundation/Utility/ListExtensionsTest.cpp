/*
 * Pins the list helpers down to their edge cases: ranges, slices, filters, sums, shuffles and
 * random picks, plus value equality of pairs. The random tests seed one shared generator and then
 * either count its draws or replay the same draws by hand. Seeding also sets the draw count back
 * to zero. The number and order of draws are therefore part of what is fixed here, and a helper
 * that draws once more or in another order fails even if its result is a valid shuffle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ZorvFoundation/Utility/ListExtensions.h"
#include "ZorvFoundation/Utility/Pair.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

using namespace Keldo;
using Engine::Random;
using Ints = std::vector<int>;

namespace {

TEST(ListExtensionsTest, RangeDropsThePartialLastStep) {
    struct Case { int start, stop, step; Ints expected; };
    const std::vector<Case> cases = {
        {0, 10, 3, {0, 3, 6}},
        {0, 9, 3, {0, 3, 6}},
        {10, 0, -2, {10, 8, 6, 4, 2}},
        {0, 5, 0, {}},
        {5, 0, 1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListExtensions::range(c.start, c.stop, c.step), c.expected) << c.start << " " << c.stop << " " << c.step;
    // With two arguments they are the stop and the step, and the start is 0.
    EXPECT_EQ(ListExtensions::range(4, 2), (Ints{0, 2}));
}

TEST(ListExtensionsTest, SliceIncludesItsEndAndCutsBounds) {
    const Ints five{10, 11, 12, 13, 14};
    EXPECT_EQ(ListExtensions::slice(five, 1, 3), (Ints{11, 12, 13}));
    // An end of -1 means up to the last element; an end past the list is cut to it, and a start
    // behind the end gives nothing.
    EXPECT_EQ(ListExtensions::slice(five, 3, -1), (Ints{13, 14}));
    EXPECT_EQ(ListExtensions::slice(five, 4, 10), (Ints{14}));
    EXPECT_EQ(ListExtensions::slice(five, 3, 1), Ints{});
}

TEST(ListExtensionsTest, QueriesAndAdding) {
    Ints list{2};
    // Items are also checked against those added by the same call: the second 1 is skipped, as is
    // the 2 that was there before.
    ListExtensions::addAllUnique(list, Ints{1, 1, 2});
    EXPECT_EQ(list, (Ints{2, 1}));

    // Preset to a value no search can yield, which shows that a failed search overwrites it with
    // the default 0.
    int out = 99;
    EXPECT_FALSE(ListExtensions::tryGet(list, [](int v) { return v > 5; }, out));
    EXPECT_EQ(out, 0);
    EXPECT_TRUE(ListExtensions::tryGet(list, [](int v) { return v < 2; }, out));
    EXPECT_EQ(out, 1);

    const Ints values{1, 2, 3, 4, 5, 6};
    auto even = [](int v) { return v % 2 == 0; };
    EXPECT_EQ(ListExtensions::countWithFilter(values, even), 3);
    // Start 1 and count 3 cover the values 2, 3 and 4, of which two are even.
    EXPECT_EQ(ListExtensions::countWithFilter(values, even, 1, 3), 2);
    // Four plus three passes the six elements, so this throws rather than counting a shorter
    // stretch.
    EXPECT_THROW(ListExtensions::countWithFilter(values, even, 4, 3), std::out_of_range);
    EXPECT_THROW(ListExtensions::countWithFilter(values, even, 1, -1), std::out_of_range);
    EXPECT_EQ(ListExtensions::getFirstItemIndexFromFilter(values, [](int v) { return v > 3; }), 3);
    EXPECT_EQ(ListExtensions::getLast(Ints{}), 0);
    EXPECT_EQ(ListExtensions::getSumValue(values, [](int v) { return v * 10; }), 210);
    float floatSum = ListExtensions::getSumValue(values, [](int v) { return float(v) * 0.1f; });
    // Repeats the same float additions in the same order, since rounding depends on both; only
    // then is exact equality a fair demand.
    float expected = 0.f;
    for (int v : values) expected += float(v) * 0.1f;
    EXPECT_EQ(floatSum, expected);
    EXPECT_EQ(ListExtensions::extractToList(values, [](int v) { return std::to_string(v); }).back(), "6");

    const ListExtensions::Grid<int> grid{{1, 2}, {3, 4}};
    // The grid is flattened row by row, keeping the order of the matches.
    EXPECT_EQ(ListExtensions::filter(grid, even), (Ints{2, 4}));

    std::map<std::string, int> dictionary{{"a", 1}};
    ListExtensions::addOrReplace(dictionary, std::string("a"), 5);
    ListExtensions::addOrReplace(dictionary, std::string("b"), 6);
    EXPECT_EQ(dictionary, (std::map<std::string, int>{{"a", 5}, {"b", 6}}));
}

TEST(ListExtensionsTest, ShufflesDrawOncePerElementOrCell) {
    Random::seed(11);
    Ints list{1, 2, 3, 4, 5, 6, 7};
    ListExtensions::shuffle(list);
    EXPECT_EQ(Random::drawCount(), 7u);
    Ints sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (Ints{1, 2, 3, 4, 5, 6, 7}));

    Random::seed(11);
    ListExtensions::Grid<int> grid{{1, 2, 3}, {4, 5, 6}};
    ListExtensions::shuffle(grid);
    // Six cells with two draws each, one for the row and one for the column.
    EXPECT_EQ(Random::drawCount(), 12u);
    Ints cells;
    for (const Ints& row : grid) cells.insert(cells.end(), row.begin(), row.end());
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(cells, (Ints{1, 2, 3, 4, 5, 6}));
}

// Replays the shared generator to pin each shuffle's exact walk, not only that it permutes.
TEST(ListExtensionsTest, ShufflesFollowTheirWalkDrawForDraw) {
    const Ints source{1, 2, 3, 4, 5, 6, 7};
    const int n = int(source.size());
    auto forwardWalk = [&](Ints list) {
        // Position i swaps with one drawn from i up to the end. The last round can only draw its
        // own index but still uses a draw, which makes seven for seven items.
        for (int i = 0; i < n; ++i) std::swap(list[std::size_t(i)], list[std::size_t(Random::range(i, n))]);
        return list;
    };

    Random::seed(42);
    const Ints expected = forwardWalk(source);
    // The same seed rewinds the generator, so the helper sees exactly the draws the hand-written
    // walk used.
    Random::seed(42);
    Ints shuffled = source;
    ListExtensions::shuffle(shuffled);
    EXPECT_EQ(shuffled, expected);

    // The last item leads after the walk, so the copy swaps its first element with one drawn in [1, n).
    Random::seed(42);
    Ints avoided = forwardWalk(source);
    std::swap(avoided[0], avoided[std::size_t(Random::range(1, n))]);
    Random::seed(42);
    EXPECT_EQ(ListExtensions::shuffleAvoidRepeat(source, std::optional<int>(expected[0])), avoided);

    const ListExtensions::Grid<int> grid{{1, 2, 3}, {4, 5, 6}};
    Random::seed(7);
    ListExtensions::Grid<int> walked = grid;
    for (std::size_t r = 0; r < 2; ++r)
        for (std::size_t c = 0; c < 3; ++c) {
            // Row first, then column, in separate statements. Drawn in the other order, the same
            // numbers would pick different cells.
            int dr = Random::range(0, 2);
            int dc = Random::range(0, 3);
            std::swap(walked[r][c], walked[std::size_t(dr)][std::size_t(dc)]);
        }
    Random::seed(7);
    ListExtensions::Grid<int> cells = grid;
    ListExtensions::shuffle(cells);
    EXPECT_EQ(cells, walked);
}

TEST(ListExtensionsTest, ShuffleAvoidRepeatNeverLeadsWithTheLastItemWhenItCan) {
    Random::seed(3);
    // With a single item there is no alternative, so the repeat is allowed.
    EXPECT_EQ(ListExtensions::shuffleAvoidRepeat(Ints{7}, std::optional<int>(7)), Ints{7});
    // Of two items only one order avoids the repeat, so the result is fixed whatever is drawn.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(ListExtensions::shuffleAvoidRepeat(Ints{1, 2}, std::optional<int>(1)), (Ints{2, 1}));
    for (int i = 0; i < 50; ++i) EXPECT_NE(ListExtensions::shuffleAvoidRepeat(Ints{1, 2, 3, 4}, std::optional<int>(3))[0], 3);
}

TEST(ListExtensionsTest, RandomPicksOnEmptyInputGiveDefaultsWithoutDrawing) {
    Random::seed(5);
    EXPECT_EQ(ListExtensions::sampleOne(Ints{}), 0);
    EXPECT_EQ(ListExtensions::getRandomItemWithFilter(Ints{1, 3}, [](int v) { return v % 2 == 0; }), 0);
    EXPECT_EQ(ListExtensions::getRandomItemIndexFromFilter(Ints{1, 3}, [](int v) { return v % 2 == 0; }), -1);
    EXPECT_EQ(ListExtensions::getRandomList(Ints{}, 3), Ints{});
    // None of the calls above may use up a draw, or every later pick from a seeded run would
    // shift.
    EXPECT_EQ(Random::drawCount(), 0u);

    Ints empty;
    EXPECT_THROW(ListExtensions::takeOne(empty), std::out_of_range);
    Ints one{4};
    EXPECT_THROW(ListExtensions::takeOne(one, 1), std::out_of_range);
}

TEST(ListExtensionsTest, RandomPicksStayInsideTheirRange) {
    Random::seed(8);
    const Ints values{10, 20, 30, 40};
    // The second argument limits the pick to the first two values, 10 and 20.
    for (int i = 0; i < 100; ++i) EXPECT_LT(ListExtensions::sampleOne(values, 2), 30);
    EXPECT_EQ(ListExtensions::getRandomItemIndexFromFilter(values, [](int v) { return v == 30; }), 2);

    EXPECT_EQ(ListExtensions::getRandomList(values, -2), Ints{});
    // Asking for more than there is gives each element once, not repeats to fill up ten.
    Ints all = ListExtensions::getRandomList(values, 10);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, values);
    EXPECT_EQ(ListExtensions::sample(values, 2).size(), 2u);
    // A count of zero still returns one item, unlike getRandomList, which may return none.
    EXPECT_EQ(ListExtensions::sample(values, 0).size(), 1u);

    Ints bag{1, 2, 3};
    uint64_t before = Random::drawCount();
    int taken = ListExtensions::takeOne(bag);
    EXPECT_EQ(Random::drawCount(), before + 1);
    EXPECT_EQ(bag.size(), 2u);
    // The values in the bag are distinct, so a count of zero proves that the item returned is the
    // one removed.
    EXPECT_EQ(std::count(bag.begin(), bag.end(), taken), 0);
}

TEST(PairTest, IsEqualComparesValueByValue) {
    EXPECT_TRUE(Pair<int>(1, 2).isEqual(Pair<int>(1, 2)));
    EXPECT_FALSE(Pair<int>(1, 2).isEqual(Pair<int>(2, 1)));
    using Engine::Color;
    // Compared exactly, with no tolerance: an alpha of 0.999 is already a different colour.
    EXPECT_FALSE((Pair<Color, int>(Color{1, 0, 0, 1}, 1).isEqual(Pair<Color, int>(Color{1, 0, 0, 0.999f}, 1))));
    EXPECT_TRUE((Pair<std::string, std::string>().isEqual({"", ""})));
}

} // namespace
