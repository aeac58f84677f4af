#pragma once
#include "ZorvFoundation/Utility/EventBus.h"

namespace Keldo {

// The one shared record of a record type raised through its static `trigger`: each trigger
// overwrites it and raises a copy, so listeners never see a later raise's values.
template <typename Record> Record& sharedRecord() {
    static Record record{};
    return record;
}

// Gives a record type without fields its `trigger()`.
template <typename Self> struct TriggeredEvent {
    static void trigger() { EventBus::TriggerEvent<Self>(sharedRecord<Self>()); }
};

} // namespace Keldo
