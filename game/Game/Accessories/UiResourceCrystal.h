#pragma once
#include "ZorvFoundation/Ui/UiResourceVisual.h"

namespace Keldo {

class UiResourceCrystal : public UiResourceVisual<UiResourceCrystal> {
public:
    KELDO_CLONEABLE(UiResourceCrystal)
    UiResourceCrystal() = default;

    int64_t getValue() const override;
    // A tap brings the lobby to its first page.
    void onClick() override;
};

} // namespace Keldo
