#pragma once
#include "ZorvFoundation/Ui/UiResource.h"

namespace Keldo {

class UiResourceTimeDungeonTicket : public UiResource<UiResourceTimeDungeonTicket> {
public:
    KELDO_CLONEABLE(UiResourceTimeDungeonTicket)
    UiResourceTimeDungeonTicket() = default;

    int64_t getValue() const override;
};

} // namespace Keldo
