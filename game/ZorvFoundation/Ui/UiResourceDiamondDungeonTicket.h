/*
 * Fits the shared ticket counter template to one ticket by supplying the count and the timed value
 * it needs.
 */
#pragma once
#include "ZorvFoundation/Ui/UiResourceTicket.h"

namespace Keldo {

class UiResourceDiamondDungeonTicket : public UiResourceTicket<UiResourceDiamondDungeonTicket> {
public:
    KELDO_CLONEABLE(UiResourceDiamondDungeonTicket)
    UiResourceDiamondDungeonTicket() = default;

    int64_t getValue() const override;
    const TimedValue& timedValue() const override;
};

} // namespace Keldo
