/*
 * Lists the talent bonus kinds once, as pairs of name and number from 0 to 16 without gaps, from
 * which KELDO_DATA_ENUM makes the TalentBuffType enum.
 */
#pragma once
#include "AssetData/EnumNames.h"

namespace Keldo {

#define KELDO_TALENT_BUFF_TYPE_LIST(X)                                                              \
    X(None, 0) X(Damage, 1) X(AttackSpeed, 2) X(AttackRange, 3) X(CritRate, 4) X(CritDamage, 5)      \
    X(GoldBed, 6) X(HpDoor, 7) X(TrapRate, 8) X(RepairStation, 9) X(CruxcifixStunRate, 10)           \
    X(SummonRate, 11) X(KillBossBonus, 12) X(LowHpDoorAttackBuff, 13) X(HpFridge, 14) X(HpHealDoor, 15) \
    X(DoorRepairCD, 16)
KELDO_DATA_ENUM(TalentBuffType, KELDO_TALENT_BUFF_TYPE_LIST)

} // namespace Keldo
