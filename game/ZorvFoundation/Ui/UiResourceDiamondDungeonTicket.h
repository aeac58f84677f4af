#pragma once
#include "ZorvFoundation/Ui/UiResource.h"

namespace Keldo {

class UiResourceDiamondDungeonTicket : public UiResource<UiResourceDiamondDungeonTicket> {
public:
    KELDO_CLONEABLE(UiResourceDiamondDungeonTicket)
    UiResourceDiamondDungeonTicket() = default;

    int64_t getValue() const override;
};

} // namespace Keldo
