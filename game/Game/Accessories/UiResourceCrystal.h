#pragma once
#include "ZorvFoundation/Ui/UiResource.h"

namespace Keldo {

class UiResourceCrystal : public UiResource<UiResourceCrystal> {
public:
    KELDO_CLONEABLE(UiResourceCrystal)
    UiResourceCrystal() = default;

    int64_t getValue() const override;
};

} // namespace Keldo
