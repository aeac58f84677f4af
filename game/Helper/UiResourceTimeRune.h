/*
 * Plugs into UiResource by passing itself as template argument and overriding getValue.
 */
#pragma once
#include "ZorvFoundation/Ui/UiResource.h"

namespace Keldo {

class UiResourceTimeRune : public UiResource<UiResourceTimeRune> {
public:
    KELDO_CLONEABLE(UiResourceTimeRune)
    UiResourceTimeRune() = default;

    int64_t getValue() const override;
};

} // namespace Keldo
