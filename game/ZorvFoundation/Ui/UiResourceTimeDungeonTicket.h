/*
 * Supplies the count and the timed value that the ticket base needs; the countdown handling is
 * inherited.
 */
#pragma once
#include "ZorvFoundation/Ui/UiResourceTicket.h"

namespace Keldo {

class UiResourceTimeDungeonTicket : public UiResourceTicket<UiResourceTimeDungeonTicket> {
public:
    KELDO_CLONEABLE(UiResourceTimeDungeonTicket)
    UiResourceTimeDungeonTicket() = default;

    int64_t getValue() const override;
    // The base passes this object's address to the countdown, so it must not be a temporary.
    const TimedValue& timedValue() const override;
};

} // namespace Keldo
