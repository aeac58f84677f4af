#pragma once
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Object.h"

namespace Keldo {


// The run's game speed. The speed button (gameSpeed) shows whenever the player owns the
// game-speed purchase: when this object is enabled and as soon as the purchase succeeds.
// setGameSpeed sets the session's time scale, which the run clock and every fighter follow at once.
class MetaGameSpeed : public SingletonBehaviour<MetaGameSpeed>, public IEventListener<PurchaseSuccessEvent> {
public:
    KELDO_CLONEABLE(MetaGameSpeed)
    MetaGameSpeed() = default;

    static constexpr float QUICK_SPEED = 2.f;

    Engine::Ref<Engine::GameObject> gameSpeed;

    static void setGameSpeed(float speed);
    static bool ownsGameSpeed();

    void onEnable() override;
    void onDisable() override;
    void OnEvent(PurchaseSuccessEvent record) override;
    void remapReferences(const Engine::CloneMap& map) override { gameSpeed = map.map(gameSpeed); }

protected:
    MetaGameSpeed(const MetaGameSpeed&) = default;
};

} // namespace Keldo
