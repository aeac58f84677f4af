#pragma once
#include "ZorvFoundation/Ui/UiResource.h"

namespace Keldo {

// The stamina counter of the top bar: the value beside the cap, never shortened.
class UiResourceStamina : public UiResource<UiResourceStamina> {
public:
    KELDO_CLONEABLE(UiResourceStamina)
    UiResourceStamina() = default;

    static constexpr const char* kValueFormat = "{0}/{1}";

    int64_t getValue() const override;
    void setValueText(int64_t value) override;
    void onClick() override;
};

} // namespace Keldo
