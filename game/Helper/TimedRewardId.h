/*
 * Defines the timed reward ids and the conversions between an id and its name. One macro list is
 * the single source: the enum, the id-to-name switch and the name-to-id comparisons each expand it
 * with their own small macro, so a member added to the list reaches all three at once. Each helper
 * macro is undefined after its expansion, while the list macro stays available to includers. Both
 * conversions are constexpr and can run at compile time.
 */
#pragma once
#include <optional>
#include <string_view>

namespace Keldo {

// Member names are part of the stored format (they form the schedule's store keys) and of the
// game data, so they stay spelled as they are.
#define KELDO_TIMED_REWARD_IDS(X)      \
    X(None, 0)                         \
    X(DailyLogin, 1)                   \
    X(DailyShop, 2)                    \
    X(GoldShopAd, 3)                   \
    X(Gold1, 4)                        \
    X(Gold2, 5)                        \
    X(NormalChestAdFree, 6)            \
    X(SpecialChestAdFree, 7)           \
    X(MythicRelic1, 8)                 \
    X(MythicHero1, 9)                  \
    X(StarterPack, 10)                 \
    X(HeartBundle, 11)                 \
    X(LegendaryRelic1, 12)             \
    X(DiamondShopAd, 13)               \
    X(HeartShopAd, 14)                 \
    X(HeartPack1, 15)                  \
    X(HeartPack2, 16)                  \
    X(GoldPack1, 17)                   \
    X(GoldPack2, 18)                   \
    X(GoldenKeyPack1, 19)              \
    X(GoldenKeyPack2, 20)              \
    X(GoldDungeonTicket, 21)           \
    X(SoulDungeonTicket, 22)           \
    X(TimeDungeonTicket, 23)           \
    X(DiamondLobbyFree, 24)            \
    X(FreeAdTicketWatchAd, 25)         \
    X(FreeAdTicket30Mins, 26)          \
    X(FreeAdTicketBuyGem, 27)          \
    X(Stamina, 28)                     \
    X(DailyDeal, 29)                   \
    X(ResultDouble, 30)                \
    X(CumulativeReward, 31)            \
    X(QuickCumulativeReward, 32)       \
    X(QdLogin, 33)                     \
    X(QdWatchAds, 34)                  \
    X(QdMakeIap, 35)                   \
    X(QdCollectCoin, 36)               \
    X(QdCollectionDiamond, 37)         \
    X(QdOpenNormalChest, 38)           \
    X(QdpenSpecialChest, 39)           \
    X(QdEnhanceHero, 40)               \
    X(QdEnhanceEquipment, 41)          \
    X(QdEnhanceArtifact, 42)           \
    X(QdPlayStage1, 43)                \
    X(QdWinStage1, 44)                 \
    X(QdPlayDungeon, 45)               \
    X(QdDefeatEnemies, 46)             \
    X(QdDefeatBoss, 47)                \
    X(QdVisitVillage, 48)              \
    X(QdBuyHeroMercenaryCamp, 49)      \
    X(QdSuccessRescue, 50)             \
    X(QdTreasure, 51)                  \
    X(QdDefeatElite, 52)               \
    X(QdBuyMagicCardShop, 53)          \
    X(QwOpenSpecialChest5, 54)         \
    X(QwBlackMarket5, 55)              \
    X(QwBlackMarket10, 56)             \
    X(QwBlackMarket15, 57)             \
    X(QwCompleteQd6, 58)               \
    X(QwCompleteQd14, 59)              \
    X(QwCompleteQd20, 60)              \
    X(QwKill20000, 61)                 \
    X(QwKill40000, 62)                 \
    X(QwKill50Boss, 63)                \
    X(RaidTicket, 64)                  \
    X(GoldDungeonTicketDiamond, 65)    \
    X(DiamondDungeonTicketDiamond, 66) \
    X(EternalDungeonTicketDiamond, 67) \
    X(GoldDungeonTicketInterval, 68)   \
    X(DiamondDungeonTicketInterval, 69)\
    X(EternalDungeonTicketInterval, 70)\
    X(AdFree24h, 71)                   \
    X(DailyQuestStar, 72)              \
    X(ArtifactAd, 73)                  \
    X(SpinFree, 74)                    \
    X(SpinAd, 75)                      \
    X(PatrolReward, 76)

// The numbers are written out in the list, so inserting or moving a row does not renumber the
// other members.
enum class TimedRewardId : int {
#define KELDO_TIMED_REWARD_ID_VALUE(name, value) name = value,
    KELDO_TIMED_REWARD_IDS(KELDO_TIMED_REWARD_ID_VALUE)
#undef KELDO_TIMED_REWARD_ID_VALUE
};

// The member's name; empty for a value that names no member.
constexpr std::string_view timedRewardIdName(TimedRewardId id) {
    // There is no default case, so compilers that check enum switches can report a missing member.
    // Two members with the same number would not compile, as their case labels would collide.
    switch (id) {
// The # operator turns the member's identifier into text, so ArtifactAd yields "ArtifactAd".
// Renaming a member therefore changes the returned string as well.
#define KELDO_TIMED_REWARD_ID_NAME(name, value) \
    case TimedRewardId::name: return #name;
        KELDO_TIMED_REWARD_IDS(KELDO_TIMED_REWARD_ID_NAME)
#undef KELDO_TIMED_REWARD_ID_NAME
    }
    // Reached by a number cast to the enum that no member has, such as 77.
    return {};
}

// The reverse of timedRewardIdName for every member. The match is exact and case-sensitive:
// "Gold1" gives Gold1, "gold1" gives no value. The text "None" parses to the member None, which
// differs from the empty optional returned for an unknown name, so callers have to tell the two
// apart.
constexpr std::optional<TimedRewardId> timedRewardIdFromName(std::string_view name) {
// The macro parameter is called member because name is the function's argument here; a macro
// parameter called name would replace it inside the comparison.
#define KELDO_TIMED_REWARD_ID_PARSE(member, value) \
    if (name == #member) return TimedRewardId::member;
    // Expands to one if statement per member, tried in list order, so an unknown name is compared
    // with the whole list before the function gives up.
    KELDO_TIMED_REWARD_IDS(KELDO_TIMED_REWARD_ID_PARSE)
#undef KELDO_TIMED_REWARD_ID_PARSE
    return std::nullopt;
}

} // namespace Keldo
