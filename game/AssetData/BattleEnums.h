/*
 * Declares the battle enumerations from list macros that pair each name with a number, each list
 * being handed to KELDO_DATA_ENUM. The numbers in each list start at 0 and rise without gaps. Zero
 * goes with None except in LevelState, where it is Normal, and RewardTypeInGame, where it is
 * Diamond, so a zero there is a real choice and not an absent one. Names recur with other numbers,
 * so a bare number means nothing without its type: Tornado is 2 in HeroSkillType but 15 in
 * SpellGroup.
 */
#pragma once
#include "AssetData/EnumNames.h"

namespace Keldo {

// X stands for a macro the user of the list supplies: KELDO_GRADE_LIST(F) becomes F(None, 0)
// F(Common, 1) and so on up to F(Legendary, 4). Entries have no commas between them, so F must
// supply any separator. Appending an entry with the next number leaves the existing pairs alone,
// while inserting one midway shifts those after it. In the lists that run over several lines, a //
// comment would swallow the rest of the list, because the backslash joins the lines before
// comments are removed.
#define KELDO_GRADE_LIST(X) X(None, 0) X(Common, 1) X(Rare, 2) X(Epic, 3) X(Legendary, 4)
// The list is passed by its bare name: a function-like macro without parentheses is not expanded,
// so KELDO_DATA_ENUM can apply it to a macro of its own. Numbers should not be computed from names
// in the enumerations below. Move1Tile is 1 in BonusCardId, but Dice1 is 2 in RewardTypeInGame,
// and Discount70 comes before Discount30. In MagicCardId the grades of one card are not neighbours
// either: AttackTwice is 2 for Common, 7 for Rare and 20 for Epic.
KELDO_DATA_ENUM(Grade, KELDO_GRADE_LIST)

#define KELDO_ELEMENT_TYPE_LIST(X) \
    X(None, 0) X(Fire, 1) X(Water, 2) X(Electro, 3) X(Earth, 4) X(Light, 5) X(Shadow, 6)
KELDO_DATA_ENUM(ElementType, KELDO_ELEMENT_TYPE_LIST)

#define KELDO_PROFESSION_LIST(X) \
    X(None, 0) X(Vanguard, 1) X(Ronin, 2) X(Luminar, 3) X(Arcanist, 4) X(Striker, 5)
KELDO_DATA_ENUM(Profession, KELDO_PROFESSION_LIST)

#define KELDO_HERO_SKILL_TYPE_LIST(X) \
    X(None, 0) X(Lightning, 1) X(Tornado, 2) X(Health, 3) X(Poison, 4) X(RainArrows, 5)
KELDO_DATA_ENUM(HeroSkillType, KELDO_HERO_SKILL_TYPE_LIST)

#define KELDO_ENEMY_SKILL_TYPE_LIST(X)                                                          \
    X(None, 0) X(Frenzy, 1) X(Necromancy, 2) X(Curse, 3) X(LifeDrain, 4) X(Fear, 5) X(LowMorale, 6) \
    X(Sacrifice, 7) X(Meteor, 8)
KELDO_DATA_ENUM(EnemySkillType, KELDO_ENEMY_SKILL_TYPE_LIST)

#define KELDO_SPELL_ID_LIST(X) X(None, 0) X(Cruxcifix, 1) X(Trap, 2) X(Door, 3)
KELDO_DATA_ENUM(SpellId, KELDO_SPELL_ID_LIST)

#define KELDO_SPELL_CLASS_LIST(X) X(None, 0) X(Vegetable, 1) X(Meat, 2) X(Seafood, 3)
KELDO_DATA_ENUM(SpellClass, KELDO_SPELL_CLASS_LIST)

#define KELDO_COLOR_GRADE_LIST(X) \
    X(None, 0) X(White, 1) X(Green, 2) X(Blue, 3) X(Purple, 4) X(Red, 5) X(Cyan, 6)
KELDO_DATA_ENUM(ColorGrade, KELDO_COLOR_GRADE_LIST)

#define KELDO_LEVEL_STATE_LIST(X) X(Normal, 0) X(Vip, 1) X(Special, 2)
KELDO_DATA_ENUM(LevelState, KELDO_LEVEL_STATE_LIST)

#define KELDO_BONUS_CARD_ID_LIST(X)                                                              \
    X(None, 0) X(Move1Tile, 1) X(Move2Tile, 2) X(Move3Tile, 3) X(Move4Tile, 4) X(Move5Tile, 5)    \
    X(Move6Tile, 6) X(Healing, 7) X(Revival, 8) X(Discount, 9) X(Gold, 10) X(Diamond, 11)
KELDO_DATA_ENUM(BonusCardId, KELDO_BONUS_CARD_ID_LIST)

#define KELDO_REWARD_TYPE_IN_GAME_LIST(X)                                                         \
    X(Diamond, 0) X(Gold, 1) X(Dice1, 2) X(Dice2, 3) X(Dice3, 4) X(Dice4, 5) X(Dice5, 6) X(Dice6, 7) \
    X(HealPotion, 8) X(RevivePotion, 9) X(Discount70, 10) X(Discount30, 11) X(Hero, 12) X(MagicCard, 13)
KELDO_DATA_ENUM(RewardTypeInGame, KELDO_REWARD_TYPE_IN_GAME_LIST)

#define KELDO_STAT_TYPE_LIST(X)                                                                   \
    X(None, 0) X(Atk, 1) X(Def, 2) X(Hp, 3) X(AtkSpeed, 4) X(AtkRange, 5) X(CritRate, 6)            \
    X(CritDamage, 7) X(Duration, 8) X(Interval, 9) X(MovSpeed, 10) X(TriggerRate, 11)               \
    X(Penetration, 12) X(ResourceGain, 13) X(BeginningValue, 14) X(DmgTaken, 15)                   \
    X(StunDuration, 16) X(DmgToStunned, 17) X(Recovery, 18) X(LifeSteal, 19) X(TrueDmg, 20)        \
    X(CooldownSkill, 21) X(AtkDefHp, 22) X(LimitCount, 23) X(GoldenRouletteAttempts, 24)           \
    X(ShopAttempts, 25) X(RescueRange, 26) X(HealingPotion, 27) X(TreasureChestChance, 28)
KELDO_DATA_ENUM(StatType, KELDO_STAT_TYPE_LIST)

#define KELDO_SPELL_GROUP_LIST(X)                                                                 \
    X(None, 0) X(FireBall, 1) X(ForkedLightning, 2) X(Axe, 3) X(Bomb, 4) X(Blade, 5)                \
    X(EnergyBall, 6) X(MagicArrow, 7) X(Hellfire, 8) X(ThunderCalling, 9) X(RollingStone, 10)       \
    X(SwordWind, 11) X(IceBolt, 12) X(ChaosDragon, 13) X(BlackHole, 14) X(Tornado, 15) X(Spark, 16) \
    X(ShootingStar, 17) X(Boomerang, 18) X(PoisonCloud, 19) X(BabyDragon, 20) X(Laser, 21)          \
    X(Missile, 22) X(Bubble, 23) X(Thorns, 24) X(ChainLightning, 25)
KELDO_DATA_ENUM(SpellGroup, KELDO_SPELL_GROUP_LIST)

#define KELDO_TILE_EVENT_TYPE_LIST(X)                                                             \
    X(None, 0) X(Empty, 1) X(Coin, 2) X(Coin2, 3) X(Village, 4) X(Barrack, 5) X(MagicShop, 6)       \
    X(Treasure1, 7) X(Crock, 8) X(Rescue, 9) X(Health, 10) X(Minion, 11) X(Elite, 12) X(Boss, 13)   \
    X(Fortune, 14) X(Knock, 15) X(GoldenRoulette, 16) X(Treasure2, 17) X(TowerClimbing, 18)         \
    X(Sacrifice, 19)
KELDO_DATA_ENUM(TileEventType, KELDO_TILE_EVENT_TYPE_LIST)

// Spelled as authored, lower-case initials and `RestorationAfterStartBatte` included.
#define KELDO_MAGIC_CARD_ID_LIST(X)                                                               \
    X(None, 0) X(DebuffDurationCommon, 1) X(AttackTwiceCommon, 2) X(InstantlyCooldownCommon, 3)     \
    X(CooldownAfterUseCommon, 4) X(InvincibleDuration, 5) X(ReviveRare, 6) X(AttackTwiceRare, 7)    \
    X(critHitPetrifyProbability, 8) X(teamHealPerDiceRollRare, 9) X(critHitBurnProbability, 10)     \
    X(critHitFreezeProbability, 11) X(critHitStunProbability, 12) X(critHitRecoveryProbability, 13) \
    X(DebuffDurationRare, 14) X(InstantlyCooldownRare, 15) X(InstantlyCooldownEpic, 16)             \
    X(ReviveEpic, 17) X(RestorationAfterStartBatte, 18) X(teamHealPerDiceRollEpic, 19)              \
    X(AttackTwiceEpic, 20) X(DebuffDurationEpic, 21) X(CooldownAfterUseEpic, 22)                    \
    X(OneDamageChanceWhenHit, 23) X(PercentDefPerEnemy, 24)
KELDO_DATA_ENUM(MagicCardId, KELDO_MAGIC_CARD_ID_LIST)

} // namespace Keldo
