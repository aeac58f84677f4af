#pragma once
#include "ZorvFoundation/Ui/UiResource.h"

namespace Keldo {

class UiResourceDiamond : public UiResource<UiResourceDiamond> {
public:
    KELDO_CLONEABLE(UiResourceDiamond)
    UiResourceDiamond() = default;

    int64_t getValue() const override;
};

} // namespace Keldo
