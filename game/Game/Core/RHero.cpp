/*
 * Keeps a run hero's star, hit points and battle stats in step; setData must come first, as it
 * creates the stats that set the HP maximum.
 */
#include "Game/Core/RHero.h"

#include <algorithm>

#include "Game/Core/Heroes/HeroBattleToon.h"
#include "Game/Core/Player.h"
#include "ZorvFoundation/Utility/RunEvents.h"

namespace Keldo {

Player* RHero::player() const { return player_.get(); }

HeroBattleToon* RHero::setDataBattle(HeroBattleToon* fighter) {
    heroBattleToon_ = Engine::Ref<HeroBattleToon>(fighter);
    return fighter;
}

HeroBattleToon* RHero::heroBattleToon() const { return heroBattleToon_.get(); }

RHero* RHero::setData(Player* player, const HeroAsset* asset, int star) {
    player_ = Engine::Ref<Player>(player);
    heroAsset = asset;
    // Three stars are kept whatever is passed; below that, 5 becomes 3 and 0 becomes 1.
    if (star_ <= 2) star_ = std::clamp(star, 1, 3);
    refreshBattleStat();
    hp_ = maxHp_ = battleStat_->maxHp();
    return this;
}

// Leaves hp_ and maxHp_ alone; setFullHp adopts a new maximum.
void RHero::refreshBattleStat() {
    if (battleStat_)
        battleStat_->updateStat();
    else
        battleStat_ = std::make_unique<HeroBattleStat>(this);
}

void RHero::setFullHp() {
    if (battleStat_) hp_ = maxHp_ = battleStat_->maxHp();
}

void RHero::updateHp(float delta) {
    hp_ = std::clamp(hp_ + delta, 0.f, maxHp_);
    OnHeroUpdateHpEvent::trigger(this);
}

void RHero::updateHpPercent(float percent) {
    // The percent is a fraction: 0.25 of 200 adds 50.
    hp_ = std::clamp(hp_ + maxHp_ * percent, 0.f, maxHp_);
    OnHeroUpdateHpEvent::trigger(this);
}

} // namespace Keldo
