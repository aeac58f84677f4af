#pragma once
#include "Game/Core/Player.h"
#include "engine/core/Object.h"

namespace Keldo {

// The human player of the run, reached class-wide. A later copy replaces the instance.
class PlayerMain : public Player {
public:
    KELDO_CLONEABLE(PlayerMain)
    PlayerMain() = default;

    // nullptr when no run player lives.
    static PlayerMain* instance() { return instance_.get(); }

    void onCreate() override {
        Player::onCreate();
        instance_ = Engine::Ref<PlayerMain>(this);
    }

    // Purchases of in-run coins with diamonds left in this run.
    int getIngameCoinCountLeft() const { return ingameCoinCountLeft_; }
    void decreaseGetIngameCoinCountLeft() {
        if (ingameCoinCountLeft_ > 0) --ingameCoinCountLeft_;
    }

protected:
    PlayerMain(const PlayerMain&) = default;

private:
    int ingameCoinCountLeft_ = 3;
    inline static Engine::Ref<PlayerMain> instance_;
};

// A player without outer buffs.
class PlayerBot : public Player {
public:
    KELDO_CLONEABLE(PlayerBot)
    PlayerBot() = default;
    void buildOuterBuff() override { outterBuff = BuffHolder(); }

protected:
    PlayerBot(const PlayerBot&) = default;
};

} // namespace Keldo
