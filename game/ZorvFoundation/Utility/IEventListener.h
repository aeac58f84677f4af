#pragma once

namespace Keldo {

// Marker base of every event listener; the bus keeps listeners under this type.
class IEventListenerBase {
public:
    virtual ~IEventListenerBase() = default;
};

// Hears records of one type. A class that hears several types implements this once per type.
template <typename EventType>
class IEventListener : public IEventListenerBase {
public:
    // Called with the listener's own copy of the raised record.
    virtual void OnEvent(EventType record) = 0;
};

} // namespace Keldo
