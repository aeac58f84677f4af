#include <gtest/gtest.h>

#include <initializer_list>

#include "AssetData/PersistenceAsset.h"

using namespace Keldo;

namespace {

BuffFormationAsset table(bool elemental, ElementType element, Profession profession, std::initializer_list<int> keys) {
    BuffFormationAsset asset;
    asset.isBuffElemental = elemental;
    asset.elemental = element;
    asset.profession = profession;
    for (int key : keys) asset.mapBuffFormation.entries.push_back({key, ListBuffFormation{}});
    return asset;
}

// Fire 2/4/6, a second Fire table that must never be read, a Vanguard table that names Water as
// its element (a profession table: the element lookup must not take it), and Ronin 3.
struct Registry {
    PersistenceAsset data;
    Registry() {
        data.listBuffFormationAsset.push_back(table(true, ElementType::Fire, Profession::None, {2, 4, 6}));
        data.listBuffFormationAsset.push_back(table(true, ElementType::Fire, Profession::None, {1}));
        data.listBuffFormationAsset.push_back(table(false, ElementType::Water, Profession::Vanguard, {1, 5}));
        data.listBuffFormationAsset.push_back(table(false, ElementType::None, Profession::Ronin, {3}));
    }
    const ListBuffFormation* tier(std::size_t tableIndex, std::size_t entry) const {
        return &data.listBuffFormationAsset[tableIndex].mapBuffFormation.entries[entry].second;
    }
};

} // namespace

TEST(AssetDataSynergyLookup, TheLastKeyNotAboveTheHeroCountOfTheFirstMatchingTable) {
    const Registry r;
    const struct {
        ElementType element;
        int heroes;
        const ListBuffFormation* expected;
    } elements[] = {
        {ElementType::Fire, 0, nullptr},    {ElementType::Fire, 1, nullptr}, // below the first key; the second table unused
        {ElementType::Fire, 2, r.tier(0, 0)}, {ElementType::Fire, 3, r.tier(0, 0)},
        {ElementType::Fire, 5, r.tier(0, 1)}, {ElementType::Fire, 6, r.tier(0, 2)},
        {ElementType::Fire, 9, r.tier(0, 2)}, // above the last key
        {ElementType::Water, 6, nullptr},   // only a profession table names Water
        {ElementType::Shadow, 6, nullptr},  // no table
    };
    for (const auto& c : elements) {
        SCOPED_TRACE(testing::Message() << enumName(c.element) << " x" << c.heroes);
        EXPECT_EQ(r.data.getSynergyElemental(c.element, c.heroes), c.expected);
    }

    const struct {
        Profession profession;
        int heroes;
        const ListBuffFormation* expected;
    } professions[] = {
        {Profession::Vanguard, 0, nullptr},      {Profession::Vanguard, 1, r.tier(2, 0)},
        {Profession::Vanguard, 4, r.tier(2, 0)}, {Profession::Vanguard, 5, r.tier(2, 1)},
        {Profession::Ronin, 2, nullptr},         {Profession::Ronin, 3, r.tier(3, 0)},
        {Profession::None, 6, nullptr}, // the element tables carry profession None but are no profession tables
        {Profession::Striker, 6, nullptr},
    };
    for (const auto& c : professions) {
        SCOPED_TRACE(testing::Message() << enumName(c.profession) << " x" << c.heroes);
        EXPECT_EQ(r.data.getSynergyProfession(c.profession, c.heroes), c.expected);
    }
}

// The walk stops at the first key above the count, so keys out of order hide later tiers (the
// loader rejects such tables; this states what the lookup itself does).
TEST(AssetDataSynergyLookup, TheWalkStopsAtTheFirstKeyAboveTheCount) {
    PersistenceAsset data;
    data.listBuffFormationAsset.push_back(table(true, ElementType::Light, Profession::None, {4, 2}));
    EXPECT_EQ(data.getSynergyElemental(ElementType::Light, 3), nullptr);
    EXPECT_EQ(data.getSynergyElemental(ElementType::Light, 4),
              &data.listBuffFormationAsset[0].mapBuffFormation.entries[1].second);
}

// The authored tables answer for every element and profession that has heroes.
TEST(AssetDataSynergyLookup, AuthoredTablesGiveATierAtTheirFirstKey) {
    const auto registry = PersistenceAsset::load(PersistenceAsset::defaultFolder());
    ASSERT_FALSE(registry->listBuffFormationAsset.empty());
    for (const BuffFormationAsset& t : registry->listBuffFormationAsset) {
        ASSERT_FALSE(t.mapBuffFormation.empty());
        const int first = t.mapBuffFormation.entries.front().first;
        const ListBuffFormation* below = t.isBuffElemental ? registry->getSynergyElemental(t.elemental, first - 1)
                                                           : registry->getSynergyProfession(t.profession, first - 1);
        const ListBuffFormation* at = t.isBuffElemental ? registry->getSynergyElemental(t.elemental, first)
                                                        : registry->getSynergyProfession(t.profession, first);
        EXPECT_EQ(below, nullptr);
        EXPECT_NE(at, nullptr);
    }
}
