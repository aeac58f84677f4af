#pragma once
#include "ZorvFoundation/Ui/UiResourceVisual.h"

namespace Keldo {

// A tap brings the lobby to its first page.
class UiResourceDiamond : public UiResourceVisual<UiResourceDiamond> {
public:
    KELDO_CLONEABLE(UiResourceDiamond)
    UiResourceDiamond() = default;

    int64_t getValue() const override;
    void onClick() override;
};

} // namespace Keldo
