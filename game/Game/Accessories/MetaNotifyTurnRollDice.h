#pragma once
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace Keldo {

// The notice of whose roll begins, for a mode with several players: its scene's notice banner
// shows whose turn it is. Nothing in a run of one player raises OnPlayerRollDice, so it shows
// nothing there.
class MetaNotifyTurnRollDice : public SingletonBehaviour<MetaNotifyTurnRollDice>,
                               public IEventListener<OnPlayerRollDice> {
public:
    KELDO_CLONEABLE(MetaNotifyTurnRollDice)
    MetaNotifyTurnRollDice() = default;

    // Shows a text on the scene's turn notice panel; the scene sets it.
    std::function<void(const std::string&)> showNotice;

    void onEnable() override { EventListenerExtensions::StartEventListener<OnPlayerRollDice>(this); }
    void onDisable() override { EventListenerExtensions::StopEventListener<OnPlayerRollDice>(this); }
    void OnEvent(OnPlayerRollDice record) override;

protected:
    MetaNotifyTurnRollDice(const MetaNotifyTurnRollDice&) = default;
};

} // namespace Keldo
