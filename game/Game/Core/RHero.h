#pragma once
#include <memory>

#include "AssetData/HeroAsset.h"
#include "Game/Core/Heroes/HeroBattleStat.h"
#include "engine/core/Object.h"

namespace Keldo {

class HeroBattleToon;
class Player;

// A hero held or offered in the run: its star (1 to 3), its hit points carried from fight to
// fight, and its battle stats built from its asset, star and owner's buffs.
class RHero {
public:
    RHero() = default;
    RHero(const RHero&) = delete;
    RHero& operator=(const RHero&) = delete;

    const HeroAsset* heroAsset = nullptr;

    // The star only rises while it is 2 or less; the stats are rebuilt and HP refilled.
    RHero* setData(Player* player, const HeroAsset* asset, int star);
    void refreshBattleStat();
    void setFullHp();
    // Clamped to [0, maxHp]; raises OnHeroUpdateHpEvent.
    void updateHp(float delta);
    void updateHpPercent(float percent);
    // The fighter is kept as a Ref: it goes with its battle scene while the hero stays in the run.
    HeroBattleToon* setDataBattle(HeroBattleToon* fighter);

    const HeroBattleStat* battleStat() const { return battleStat_.get(); }
    HeroBattleToon* heroBattleToon() const;
    Player* player() const;
    int star() const { return star_; }
    float hp() const { return hp_; }
    float maxHp() const { return maxHp_; }
    float hpPercent() const { return maxHp_ > 0.f ? hp_ / maxHp_ : 0.f; }
    bool isFullHp() const { return hp_ == maxHp_; }

private:
    std::unique_ptr<HeroBattleStat> battleStat_;
    Engine::Ref<HeroBattleToon> heroBattleToon_;
    Engine::Ref<Player> player_;
    int star_ = 0;
    float hp_ = 0.f;
    float maxHp_ = 0.f;
};

} // namespace Keldo
