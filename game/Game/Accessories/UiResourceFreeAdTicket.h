#pragma once
#include "ZorvFoundation/Ui/UiResource.h"

namespace Keldo {

class UiResourceFreeAdTicket : public UiResource<UiResourceFreeAdTicket> {
public:
    KELDO_CLONEABLE(UiResourceFreeAdTicket)
    UiResourceFreeAdTicket() = default;

    int64_t getValue() const override;
};

} // namespace Keldo
