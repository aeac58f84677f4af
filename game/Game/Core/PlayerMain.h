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

    void onCreate() override { instance_ = Engine::Ref<PlayerMain>(this); }

protected:
    PlayerMain(const PlayerMain&) = default;

private:
    inline static Engine::Ref<PlayerMain> instance_;
};

} // namespace Keldo
