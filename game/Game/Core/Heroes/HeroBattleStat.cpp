/*
 * Adds a hero's base stats and its owner's buffs into stored numbers and turns them into display
 * text. The getters return what the last updateStat worked out, so a new star, buff or owner shows
 * after the next call of it. A missing hero, asset or owner simply adds nothing to the sums.
 */
#include "Game/Core/Heroes/HeroBattleStat.h"

#include <cstdio>

#include "AssetData/HeroAsset.h"
#include "Game/Core/Player.h"
#include "Game/Core/RHero.h"

namespace Keldo {

// updateStat reads the hero's asset, star and player right away, so they must be set by now to
// count in the first numbers. The hero is not owned and has to outlive this object.
HeroBattleStat::HeroBattleStat(const RHero* hero) : hero_(hero) { updateStat(); }

BuffValue HeroBattleStat::getBaseStat(StatType stat) const {
    if (!hero_ || !hero_->heroAsset) return {};
    const BuffValue* base = hero_->heroAsset->mapBaseStat.find(stat);
    return base ? *base : BuffValue();
}

// Star 1 gives 1, star 3 gives 2 x 0.15 + 1 = 1.3; without a hero it is 1.
float HeroBattleStat::starFactor() const { return float(hero_ ? hero_->star() - 1 : 0) * 0.15f + 1.f; }

void HeroBattleStat::updateStat() {
    const Player* owner = hero_ ? hero_->player() : nullptr;
    const HeroAsset* asset = hero_ ? hero_->heroAsset : nullptr;
    const ElementType e = asset ? asset->elemental : ElementType::None;
    const Profession p = asset ? asset->profession : Profession::None;
    // Base and buff are joined as BuffValues, and the total is turned into a number once per stat.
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

namespace {
// At most two decimals, without trailing zeros: 1.1f shows "1.1", 392.69998f "392.7", 50 "50".
std::string plain(float value) {
    // Room enough for the longest finite float: a sign, 39 digits, the point, two decimals and the
    // end mark make 44.
    char out[48];
    std::snprintf(out, sizeof out, "%.2f", double(value));
    std::string text(out);
    while (!text.empty() && text.back() == '0') text.pop_back();
    // "50.00" is cut to "50." above and to "50" here; the point stops the zero trimming, so the
    // zero of 50 itself survives.
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A tiny negative such as -0.001 prints as "-0.00" and would be left as "-0".
    return text == "-0" ? "0" : text;
}
} // namespace

std::string HeroBattleStat::getStringValueBuffStat(StatType buffStat) const {
    switch (buffStat) {
    case StatType::Atk: return plain(atkDmg());
    case StatType::Def: return plain(def());
    case StatType::Hp: return plain(maxHp());
    case StatType::AtkSpeed: return plain(atkSpeed());
    case StatType::AtkRange: return plain(atkRange());
    case StatType::MovSpeed: return plain(movSpeed());
    case StatType::Recovery: return plain(recovery());
    case StatType::TrueDmg: return plain(trueDmg());
    case StatType::CritRate: return plain(critRate() * 100.f) + "%";
    case StatType::CritDamage: return plain(critDmg() * 100.f) + "%";
    case StatType::LifeSteal: return plain(lifeSteal() * 100.f) + "%";
    default: return "-";
    }
}

} // namespace Keldo
