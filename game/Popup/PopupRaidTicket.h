#pragma once
#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/time/Sequence.h"

namespace Keldo::Engine {
class Text;
} // namespace Keldo::Engine

namespace Keldo {

class ItemNode;

// The raid tickets held and the time until the next one recovers. It keeps nothing: each
// refresh (first frame, every ticket change, regained focus) reads the counter and the schedule.
class PopupRaidTicket : public Popup, public IEventListener<RaidTicketUpdatedEvent> {
public:
    KELDO_POPUP_CLASS(PopupRaidTicket)
    PopupRaidTicket() = default;

    static constexpr const char* kLineFormat = "+{0} ticket in {1}";
    static constexpr const char* kTimeFormat = "{0:00}:{1:00}:{2:00}";

    Engine::Ref<Engine::Text> textCountdownTime, textTicketValue;
    Engine::Ref<ItemNode> nodeCountdown_Full;

    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onApplicationFocus(bool hasFocus) override;
    void onApplicationPause(bool paused) override;
    void OnEvent(RaidTicketUpdatedEvent) override { refresh(); }
    void refresh();

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupRaidTicket(const PopupRaidTicket& other) : Popup(other), IEventListener<RaidTicketUpdatedEvent>(),
        textCountdownTime(other.textCountdownTime), textTicketValue(other.textTicketValue), nodeCountdown_Full(other.nodeCountdown_Full) {}

private:
    Engine::Sequence countdown(int64_t secondsLeft);
    bool started_ = false;
    uint64_t countdown_ = 0;
};

class CanvasGlobal;
void showPopupRaidTicket(CanvasGlobal& canvas);

} // namespace Keldo
