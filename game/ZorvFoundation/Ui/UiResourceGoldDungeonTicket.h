/*
 * Supplies the count and the timed value of one ticket to the counter template shared by the
 * ticket widgets.
 */
#pragma once
#include "ZorvFoundation/Ui/UiResourceTicket.h"

namespace Keldo {

class UiResourceGoldDungeonTicket : public UiResourceTicket<UiResourceGoldDungeonTicket> {
public:
    KELDO_CLONEABLE(UiResourceGoldDungeonTicket)
    UiResourceGoldDungeonTicket() = default;

    int64_t getValue() const override;
    const TimedValue& timedValue() const override;
};

} // namespace Keldo
