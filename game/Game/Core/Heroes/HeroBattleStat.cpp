#include "Game/Core/Heroes/HeroBattleStat.h"

#include "AssetData/HeroAsset.h"
#include "Game/Core/Player.h"
#include "Game/Core/RHero.h"

namespace Keldo {

HeroBattleStat::HeroBattleStat(const RHero* hero) : hero_(hero) { updateStat(); }

BuffValue HeroBattleStat::getBaseStat(StatType stat) const {
    if (!hero_ || !hero_->heroAsset) return {};
    const BuffValue* base = hero_->heroAsset->mapBaseStat.find(stat);
    return base ? *base : BuffValue();
}

float HeroBattleStat::starFactor() const { return float(hero_ ? hero_->star() - 1 : 0) * 0.15f + 1.f; }

void HeroBattleStat::updateStat() {
    const Player* owner = hero_ ? hero_->player() : nullptr;
    const HeroAsset* asset = hero_ ? hero_->heroAsset : nullptr;
    const ElementType e = asset ? asset->elemental : ElementType::None;
    const Profession p = asset ? asset->profession : Profession::None;
    auto sum = [&](StatType stat, BuffValue (Player::*buff)(ElementType, Profession) const) {
        BuffValue total = getBaseStat(stat);
        if (owner) total += (owner->*buff)(e, p);
        return total;
    };
    const float star = starFactor();
    atkDmg_ = sum(StatType::Atk, &Player::getHeroAttackBuff).finalValue() * star;
    def_ = sum(StatType::Def, &Player::getHeroDefenseBuff).finalValue() * star;
    maxHp_ = sum(StatType::Hp, &Player::getHeroMaxHpBuff).finalValue() * star;
    atkSpeed_ = sum(StatType::AtkSpeed, &Player::getHeroAttackSpeedBuff).finalValue();
    atkRange_ = sum(StatType::AtkRange, &Player::getHeroAttackRangeBuff).finalValue();
    critRate_ = sum(StatType::CritRate, &Player::getHeroCritRateBuff).percent;
    critDmg_ = sum(StatType::CritDamage, &Player::getHeroCritDamageBuff).finalValue();
    trueDmg_ = sum(StatType::TrueDmg, &Player::getHeroTrueDamageBuff).finalValue();
    lifeSteal_ = sum(StatType::LifeSteal, &Player::getHeroLifeStealBuff).finalValue();
    recovery_ = sum(StatType::Recovery, &Player::getHeroRecoveryBuff).finalValue();
}

} // namespace Keldo
