/*
 * Defines the enumerations for rewards, prices, achievements, attendance events and shop packages,
 * each from a single X-macro list. KELDO_DATA_ENUM expands a list twice, once into the enum's
 * values and once into the name table that enumName and enumFromName search, so number and text
 * cannot drift apart.
 */
#pragma once
#include "AssetData/EnumNames.h"

namespace Keldo {

// Each X(name, value) gives both the member and its text, so renaming a member also changes the
// string that enumFromName accepts. Numbers belong to their own enumeration: Gold is 1 here but 2
// in CurrencyType, where 1 is Diamond, so convert by member and not by casting. Keep // comments
// out of the list, since the trailing backslash would pull the next line into them.
#define KELDO_REWARD_TYPE_LIST(X)                                                                 \
    X(Diamond, 0) X(Gold, 1) X(Stamina, 2) X(GoldenKey, 3) X(MagicRune, 4) X(RedBean, 5)            \
    X(GoldDungeonTicket, 6) X(SoulDungeonTicket, 7) X(TimeDungeonTicket, 8) X(AdFree, 9)            \
    X(FreeAdTicket, 10) X(Artifact, 11) X(HeroSkin, 12) X(Ad, 13) X(EquipmentAdvancementStone, 14)  \
    X(EquipmentEnhancementStone, 15) X(HeroFragment, 16) X(NormalChest, 17) X(SpecialChest, 18)     \
    X(UserXp, 19) X(BattlePassXp, 20)
// The list is passed by name, without arguments, and the macro applies it to its own helpers. It
// also specialises EnumNames, so it has to stand at namespace scope inside Keldo. Afterwards
// enumFromName<RewardType>("Gold") gives RewardType::Gold, and "gold" gives none.
KELDO_DATA_ENUM(RewardType, KELDO_REWARD_TYPE_LIST)

#define KELDO_CURRENCY_TYPE_LIST(X)                                                               \
    X(Free, 0) X(Diamond, 1) X(Gold, 2) X(Iap, 3) X(Ad, 4) X(Event, 5) X(Stamina, 6) X(GoldenKey, 7) \
    X(MagicRune, 8) X(RedBean, 9) X(GoldDungeonTicket, 10) X(SoulDungeonTicket, 11)                 \
    X(TimeDungeonTicket, 12) X(Undo, 13) X(AddBottle, 14) X(NextLevel, 15)
KELDO_DATA_ENUM(CurrencyType, KELDO_CURRENCY_TYPE_LIST)

#define KELDO_ACHIEVEMENT_TYPE_LIST(X)                                                            \
    X(EarnGold, 0) X(EarnDiamond, 1) X(MakeInAppPurchase, 2) X(UnlockHero, 3) X(UnlockHeroSkin, 4)  \
    X(UpgradeHero, 5) X(UpgradeArtifact, 6) X(UpgradeTalent, 7) X(KillBoss, 8)                      \
    X(ClearWaveNormal, 9) X(ClearWaveHard, 10) X(ClearWaveHell, 11) X(UnlockArtifact, 12)           \
    X(WatchAds, 13) X(OpenChest, 14) X(UpgradeEquipment, 15) X(KillMonster, 16) X(KillElite, 17)    \
    X(VisitVillage, 18) X(BuyHero, 19) X(BuyMagicCard, 20) X(RescuePrison, 21)
KELDO_DATA_ENUM(AchievementType, KELDO_ACHIEVEMENT_TYPE_LIST)

#define KELDO_ATTENDANCE_ID_LIST(X) X(Attendance14Day, 0) X(Attendance7Day, 1)
KELDO_DATA_ENUM(AttendanceId, KELDO_ATTENDANCE_ID_LIST)

#define KELDO_PACKAGE_TYPE_LIST(X)                                                                \
    X(None, 0) X(GoldAd, 1) X(Gold1, 2) X(Gold2, 3) X(Gold3, 4) X(Gold4, 5) X(Gold5, 6)             \
    X(DiamondAd, 7) X(Diamond1, 8) X(Diamond2, 9) X(Diamond3, 10) X(Diamond4, 11) X(Diamond5, 12)   \
    X(Stamina, 13) X(EquipmentAdvancementStoneAdFree, 14) X(EquipmentEnhancementStone20, 15)        \
    X(EquipmentEnhancementStone50, 16) X(HeroFragment1, 17) X(HeroFragment2, 18) X(NormalChest, 19) \
    X(SpecialChest, 20) X(GoldenKey1, 21) X(GoldenKey2, 22) X(GoldDungeonTicketAd, 23)              \
    X(SoulDungeonTicketAd, 24) X(TimeDungeonTicketAd, 25) X(HeroMiner, 26) X(HeroTinker, 27)        \
    X(StarterPack, 28) X(ExclusiveGrowthBundle, 29) X(HeartBundle, 30) X(SuperDeal, 31)             \
    X(LegendaryRelic1, 32) X(AdFree, 33) X(AdFreeBundle, 34) X(BoosterPack1, 35)                    \
    X(BoosterPack2, 36) X(BoosterPack3, 37) X(GoldDungeonTicketDiamond, 38)                         \
    X(SoulDungeonTicketDiamond, 39) X(TimeDungeonTicketDiamond, 40) X(GameSpeed, 41)                \
    X(MythicSale, 42) X(Artifact, 43) X(DailyLoginPass, 44) X(MembershipStandard, 45)               \
    X(MembershipPremium, 46) X(DailyDeal, 47)
KELDO_DATA_ENUM(PackageType, KELDO_PACKAGE_TYPE_LIST)

} // namespace Keldo
