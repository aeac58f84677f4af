/*
 * Pins the number and the exact text of chosen enumeration members, and checks that the text leads
 * back to the same member. Numbers and texts are written out as literals, so renumbering or
 * renaming a member fails here. Unusual spellings are part of what is pinned: the corrected forms
 * must not be found.
 */
#include <gtest/gtest.h>

#include "AssetData/BattleEnums.h"
#include "AssetData/EconomyEnums.h"

using namespace Keldo;

namespace {

// The ASSERT keeps an empty optional from being dereferenced. It returns from this helper only, so
// the caller still checks its remaining members.
template <typename E>
void expectRoundTrip(E member, int value, std::string_view name) {
    EXPECT_EQ(int(member), value) << name;
    EXPECT_EQ(enumName(member), name);
    const auto parsed = enumFromName<E>(name);
    ASSERT_TRUE(parsed.has_value()) << name;
    EXPECT_EQ(*parsed, member);
}

} // namespace

TEST(AssetDataEnumNames, MembersRoundTripWithTheirAuthoredSpelling) {
    expectRoundTrip(MagicCardId::critHitPetrifyProbability, 8, "critHitPetrifyProbability");
    expectRoundTrip(MagicCardId::teamHealPerDiceRollEpic, 19, "teamHealPerDiceRollEpic");
    expectRoundTrip(MagicCardId::RestorationAfterStartBatte, 18, "RestorationAfterStartBatte");
    expectRoundTrip(MagicCardId::PercentDefPerEnemy, 24, "PercentDefPerEnemy");
    expectRoundTrip(SpellId::Cruxcifix, 1, "Cruxcifix");
    expectRoundTrip(StatType::TreasureChestChance, 28, "TreasureChestChance");
    expectRoundTrip(TileEventType::Sacrifice, 19, "Sacrifice");
    expectRoundTrip(SpellGroup::ChainLightning, 25, "ChainLightning");
    expectRoundTrip(RewardTypeInGame::MagicCard, 13, "MagicCard");
    expectRoundTrip(RewardType::BattlePassXp, 20, "BattlePassXp");
    expectRoundTrip(CurrencyType::NextLevel, 15, "NextLevel");
    expectRoundTrip(AchievementType::RescuePrison, 21, "RescuePrison");
    expectRoundTrip(AttendanceId::Attendance7Day, 1, "Attendance7Day");
    expectRoundTrip(PackageType::None, 0, "None");
    expectRoundTrip(PackageType::MythicSale, 42, "MythicSale");
    expectRoundTrip(PackageType::MembershipPremium, 46, "MembershipPremium");
    expectRoundTrip(Grade::Legendary, 4, "Legendary");
    expectRoundTrip(LevelState::Special, 2, "Special");
}

// Entry i must have the value i, so with 48 entries the values run from 0 to 47 without a gap. A
// member inserted in the middle shifts all later ones.
TEST(AssetDataEnumNames, EveryPackageTypeValueFollowsListOrder) {
    const auto& entries = EnumNames<PackageType>::entries;
    ASSERT_EQ(std::size(entries), 48u);
    for (std::size_t i = 0; i < std::size(entries); ++i) EXPECT_EQ(int(entries[i].first), int(i)) << entries[i].second;
}

// Matching is exact and depends on case: one capital letter more or less is enough to find
// nothing. In the other direction, a number outside the enumeration, such as 99, gives an empty
// text.
TEST(AssetDataEnumNames, OtherTextsAndValuesNameNoMember) {
    EXPECT_FALSE(enumFromName<MagicCardId>("CritHitPetrifyProbability").has_value());
    EXPECT_FALSE(enumFromName<MagicCardId>("RestorationAfterStartBattle").has_value());
    EXPECT_FALSE(enumFromName<SpellId>("Crucifix").has_value());
    EXPECT_FALSE(enumFromName<Grade>("").has_value());
    EXPECT_FALSE(enumFromName<Grade>("legendary").has_value());
    EXPECT_EQ(enumName(static_cast<Grade>(99)), "");
}
