/*
 * Checks weighted picking and the MinMax ranges. A table draws a number between zero and its total
 * weight, then walks its entries, adding up weights until the sum reaches the draw. objectAtDraw
 * runs that walk for a given number, so edge cases need no randomness, while the random tests fix
 * the seed to be repeatable. Taking an object also removes an entry from the table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "ZorvFoundation/Utility/MinMax.h"
#include "ZorvFoundation/Utility/WeightedRandomizer.h"
#include "engine/core/Random.h"

using namespace Keldo;
using Engine::Random;

namespace {

// None comes first, so a value-initialised Grade, which an empty table returns, is None.
enum class Grade { None, Common, Rare, Epic, Legendary };

// Keeps the stored order, so comparisons cover order, objects and weights together.
std::vector<std::pair<char, float>> entries(const WeightedRandomizer<char>& table) {
    std::vector<std::pair<char, float>> out;
    for (const auto& e : table) out.emplace_back(e.GetObject(), e.GetWeight());
    return out;
}

TEST(WeightedRandomizerTest, TablesOfZeroOrOneEntryPickWithoutDrawing) {
    // The check at the end expects 0 draws, so it relies on the count standing at zero after
    // seeding.
    Random::seed(1);
    EXPECT_EQ(WeightedRandomizer<int>().getRandomObject(), 0);
    EXPECT_EQ(WeightedRandomizer<Grade>().getRandomObject(), Grade::None);
    EXPECT_EQ(WeightedRandomizer<const std::string*>().getRandomObject(), nullptr);
    WeightedRandomizer<Grade> empty;
    EXPECT_EQ(empty.TakeRandomObject(), Grade::None);

    WeightedRandomizer<char> single;
    // A lone entry is returned even with weight 0, without using a draw.
    single.Add('A', 0.f);
    EXPECT_EQ(single.getRandomObject(), 'A');
    EXPECT_EQ(Random::drawCount(), 0u);
}

TEST(WeightedRandomizerTest, TheWalkResolvesBoundariesToTheEarlierEntry) {
    WeightedRandomizer<char> rare;
    rare.Add('A', 0.f);
    rare.Add('B', 0.9f);
    rare.Add('C', 0.1f);
    // The sum after A is 0, which already reaches a draw of 0, so a zero-weight entry can be
    // picked at this one point. The next larger float passes it.
    EXPECT_EQ(rare.objectAtDraw(0.f), 'A');
    EXPECT_EQ(rare.objectAtDraw(std::nextafter(0.f, 1.f)), 'B');
    EXPECT_EQ(rare.objectAtDraw(0.9f), 'B');
    EXPECT_EQ(rare.objectAtDraw(std::nextafter(0.9f, 1.f)), 'C');

    WeightedRandomizer<char> table;
    table.Add('A', 1.f);
    table.Add('B', 1.f);
    table.Add('C', 2.f);
    // The sums are 1, 2 and 4, and a draw equal to a sum belongs to the entry that reached it. A
    // draw of 5 is past the total and ends on the last entry.
    EXPECT_EQ(table.objectAtDraw(1.f), 'A');
    EXPECT_EQ(table.objectAtDraw(2.f), 'B');
    EXPECT_EQ(table.objectAtDraw(4.f), 'C');
    EXPECT_EQ(table.objectAtDraw(5.f), 'C');

    // The running sum is single precision: 0.1f + 0.2f rounds up to 0.3f, so a draw of 0.3f still
    // lands on B (a double sum would stop short of it and give C).
    WeightedRandomizer<char> tenths;
    tenths.Add('A', 0.1f);
    tenths.Add('B', 0.2f);
    tenths.Add('C', 0.7f);
    EXPECT_EQ(tenths.objectAtDraw(0.3f), 'B');

    // A negative weight lowers the total; a walk that never reaches the draw ends on the last entry.
    WeightedRandomizer<char> negative;
    negative.Add('A', 1.f);
    negative.Add('B', -3.f);
    // The sums are 1 and then -2, so neither reaches 1.5.
    EXPECT_EQ(negative.objectAtDraw(1.5f), 'B');
}

TEST(WeightedRandomizerTest, PicksDrawOnceBetweenZeroAndTheTotal) {
    WeightedRandomizer<char> table;
    table.Add('A', 1.f);
    table.Add('B', 1.f);
    table.Add('C', 2.f);

    Random::seed(77);
    std::vector<char> picks;
    for (int i = 0; i < 200; ++i) picks.push_back(table.getRandomObject());
    EXPECT_EQ(Random::drawCount(), 200u);

    // The same seed repeats the same draws, so each pick can be recomputed from a draw between 0
    // and the total of 4.
    Random::seed(77);
    for (char pick : picks) EXPECT_EQ(pick, table.objectAtDraw(Random::range(0.f, 4.f)));

    std::map<char, int> counts;
    Random::seed(5);
    for (int i = 0; i < 8000; ++i) ++counts[table.getRandomObject()];
    // The weights 1, 1 and 2 share 8000 picks as 2000, 2000 and 4000.
    EXPECT_NEAR(counts['A'], 2000, 200);
    EXPECT_NEAR(counts['B'], 2000, 200);
    EXPECT_NEAR(counts['C'], 4000, 200);

    WeightedRandomizer<char> zeros;
    zeros.Add('A', 0.f);
    zeros.Add('B', 0.f);
    zeros.Add('C', 0.f);
    // With a total of 0 the draw is 0, which the first entry already reaches.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(zeros.getRandomObject(), 'A');
}

TEST(WeightedRandomizerTest, BuildingAddingAndRemoving) {
    WeightedRandomizer<char> even(std::vector<char>{'A', 'B', 'C', 'D'});
    EXPECT_EQ(entries(even), (std::vector<std::pair<char, float>>{{'A', 0.25f}, {'B', 0.25f}, {'C', 0.25f}, {'D', 0.25f}}));
    EXPECT_EQ(WeightedRandomizer<char>(std::vector<char>{}).Count(), 0);

    WeightedRandomizer<char> table;
    table.Add('A', 1.f);
    table.Add('B', 1.f);
    table.Add(WeightedObject<char>('A', 5.f));
    EXPECT_FALSE(table.Remove('D'));
    EXPECT_EQ(table.Count(), 3);
    // Duplicates are allowed, and Remove drops the last match: the A of weight 5 goes, the A of
    // weight 1 stays.
    EXPECT_TRUE(table.Remove('A'));
    EXPECT_EQ(entries(table), (std::vector<std::pair<char, float>>{{'A', 1.f}, {'B', 1.f}}));

    table.AddOnce('A', 1.f);
    EXPECT_EQ(table.Count(), 2);
    // AddOnce compares object and weight together, so A with weight 2 is new although A with
    // weight 1 is present.
    table.AddOnce('A', 2.f);
    EXPECT_EQ(table.Count(), 3);

    // Get clamps its index, -5 to the first entry and 99 to the last, while operator[] and
    // RemoveAt throw.
    EXPECT_EQ(table.Get(-5).GetObject(), 'A');
    EXPECT_FLOAT_EQ(table.Get(99).GetWeight(), 2.f);
    EXPECT_EQ(table[1], 'B');
    EXPECT_THROW(table[3], std::out_of_range);
    EXPECT_THROW(table.RemoveAt(-1), std::out_of_range);
    table.RemoveAt(0);
    EXPECT_EQ(table[0], 'B');
    table.clear();
    // An empty table leaves no entry to clamp to, so Get throws too.
    EXPECT_THROW(table.Get(0), std::out_of_range);
}

TEST(WeightedRandomizerTest, TakingDrainsACopyAndRemovesTheLastMatchingEntry) {
    WeightedRandomizer<Grade> shared;
    shared.Add(Grade::Common, 0.8f);
    shared.Add(Grade::Rare, 0.3f);
    shared.Add(Grade::Epic, 0.15f);
    shared.Add(Grade::Legendary, 0.05f);

    Random::seed(9);
    WeightedRandomizer<Grade> copy;
    // Taking empties the table it is called on, so the entries are copied first and shared keeps
    // its 4.
    for (const auto& e : shared) copy.Add(e);
    std::vector<Grade> taken;
    while (copy.Count() > 0) taken.push_back(copy.TakeRandomObject());
    // The order taken depends on the draws; sorting checks just that each grade came out once.
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(taken, (std::vector<Grade>{Grade::Common, Grade::Rare, Grade::Epic, Grade::Legendary}));
    EXPECT_EQ(shared.Count(), 4);

    WeightedRandomizer<char> doubled;
    doubled.Add('A', 100.f);
    doubled.Add('B', 0.f);
    doubled.Add('A', 0.f);
    Random::seed(4);
    // The first A holds the whole weight of 100, so the walk stops there, yet the entry removed is
    // the last A, with weight 0. The comparison below makes sense only if A was taken, hence
    // ASSERT.
    ASSERT_EQ(doubled.TakeRandomObject(), 'A');
    EXPECT_EQ(entries(doubled), (std::vector<std::pair<char, float>>{{'A', 100.f}, {'B', 0.f}}));
}

TEST(MinMaxTest, RandomCoversBothEndsAndScalingTruncates) {
    Random::seed(21);
    std::map<int, int> counts;
    for (int i = 0; i < 4000; ++i) ++counts[MinMaxInt(2, 5).random()];
    // Both ends are included, so 2 to 5 gives four values with about 1000 hits each.
    EXPECT_EQ(counts.size(), 4u);
    for (int v = 2; v <= 5; ++v) EXPECT_NEAR(counts[v], 1000, 150) << v;
    EXPECT_EQ(MinMaxInt(3, 3).random(), 3);
    for (int i = 0; i < 100; ++i) {
        float f = MinMax(1.5f, 2.5f).random();
        EXPECT_GE(f, 1.5f);
        EXPECT_LE(f, 2.5f);
    }

    MinMaxInt a = MinMaxInt(5, 10) * 1.5f;
    // 5 * 1.5 = 7.5 is cut to 7.
    EXPECT_EQ(std::pair(a.min, a.max), std::pair(7, 15));
    MinMaxInt b = MinMaxInt(-3, 3) * 0.5f;
    // -1.5 is cut toward zero to -1; rounding down would give -2.
    EXPECT_EQ(std::pair(b.min, b.max), std::pair(-1, 1));
    MinMaxInt c = MinMax(1.9f, -2.7f);
    // The conversion cuts each end on its own and does not sort them, so min may stay above max.
    EXPECT_EQ(std::pair(c.min, c.max), std::pair(1, -2));
    MinMax d = MinMax(1.f, 2.f) * 3.f;
    EXPECT_EQ(std::pair(d.min, d.max), std::pair(3.f, 6.f));
}

} // namespace
