#pragma once
#include "ZorvFoundation/Ui/UiResource.h"

namespace Keldo {

class UiResourceCoin : public UiResource<UiResourceCoin> {
public:
    KELDO_CLONEABLE(UiResourceCoin)
    UiResourceCoin() = default;

    int64_t getValue() const override;
};

} // namespace Keldo
