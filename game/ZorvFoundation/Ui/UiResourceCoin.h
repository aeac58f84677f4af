#pragma once
#include "ZorvFoundation/Ui/UiResourceVisual.h"

namespace Keldo {

// A tap brings the lobby to its first page.
class UiResourceCoin : public UiResourceVisual<UiResourceCoin> {
public:
    KELDO_CLONEABLE(UiResourceCoin)
    UiResourceCoin() = default;

    int64_t getValue() const override;
    void onClick() override;
};

} // namespace Keldo
