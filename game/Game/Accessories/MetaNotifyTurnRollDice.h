#pragma once
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Text;
}

namespace Keldo {

// The notice of whose roll begins, for a mode with several players. Nothing in a run of one player
// raises OnPlayerRollDice, so it shows nothing there.
class MetaNotifyTurnRollDice : public SingletonBehaviour<MetaNotifyTurnRollDice>,
                               public IEventListener<OnPlayerRollDice> {
public:
    KELDO_CLONEABLE(MetaNotifyTurnRollDice)
    MetaNotifyTurnRollDice() = default;

    Engine::Ref<Engine::Text> noticePanel;

    void onEnable() override { EventListenerExtensions::StartEventListener<OnPlayerRollDice>(this); }
    void onDisable() override { EventListenerExtensions::StopEventListener<OnPlayerRollDice>(this); }
    void OnEvent(OnPlayerRollDice record) override;

protected:
    MetaNotifyTurnRollDice(const MetaNotifyTurnRollDice&) = default;
};

} // namespace Keldo
