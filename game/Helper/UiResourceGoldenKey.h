#pragma once
#include "ZorvFoundation/Ui/UiResource.h"

namespace Keldo {

class UiResourceGoldenKey : public UiResource<UiResourceGoldenKey> {
public:
    KELDO_CLONEABLE(UiResourceGoldenKey)
    UiResourceGoldenKey() = default;

    int getValue() const override;
};

} // namespace Keldo
