#pragma once
#include "ZorvFoundation/Utility/EventBus.h"

namespace Keldo::Testing {

// Counts the records of one type raised while it lives.
template <typename EventType> class EventCounter : public IEventListener<EventType> {
public:
    EventCounter() { EventBus::AddListener<EventType>(this); }
    ~EventCounter() override { EventBus::RemoveListener<EventType>(this); }
    void OnEvent(EventType) override { ++heard; }
    int heard = 0;
};

} // namespace Keldo::Testing
