/*
 * Plugs the red bean amount into the shared UiResource display by overriding getValue.
 */
#pragma once
#include "ZorvFoundation/Ui/UiResource.h"

namespace Keldo {

class UiResourceRedBean : public UiResource<UiResourceRedBean> {
public:
    KELDO_CLONEABLE(UiResourceRedBean)
    UiResourceRedBean() = default;

    int64_t getValue() const override;
};

} // namespace Keldo
