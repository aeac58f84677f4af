#pragma once
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/InstanceStack.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Text;
}

namespace Keldo {

// The run's coin counter: shows the run player's coins, redrawn on UpdateUiIngameCoinEvent.
class UiIngameCoin : public InstanceStack<UiIngameCoin>, public IEventListener<UpdateUiIngameCoinEvent> {
public:
    KELDO_CLONEABLE(UiIngameCoin)
    UiIngameCoin() = default;

    Engine::Ref<Engine::Text> textAmount;

    void onEnable() override;
    void onDisable() override;
    void refresh() override;
    void showEffectGetCoinVisually() { refresh(); }
    // A tap queues the run-coin purchase.
    void onClick();

    void OnEvent(UpdateUiIngameCoinEvent) override { refresh(); }

protected:
    UiIngameCoin(const UiIngameCoin&) = default;
};

} // namespace Keldo
