/*
 * Plugs into UiResource with itself as template argument, overriding both the value and the click.
 */
#pragma once
#include "ZorvFoundation/Ui/UiResource.h"

namespace Keldo {

class UiResourceRaidTicket : public UiResource<UiResourceRaidTicket> {
public:
    KELDO_CLONEABLE(UiResourceRaidTicket)
    UiResourceRaidTicket() = default;

    int64_t getValue() const override;
    void onClick() override;
};

} // namespace Keldo
