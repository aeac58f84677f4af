#pragma once
#include "ZorvFoundation/Ui/UiResource.h"

namespace Keldo {

class UiResourceGoldDungeonTicket : public UiResource<UiResourceGoldDungeonTicket> {
public:
    KELDO_CLONEABLE(UiResourceGoldDungeonTicket)
    UiResourceGoldDungeonTicket() = default;

    int64_t getValue() const override;
};

} // namespace Keldo
