/*
 * Plugs into UiResource by passing itself as template argument and overriding getValue.
 */
#pragma once
#include "ZorvFoundation/Ui/UiResource.h"

namespace Keldo {

class UiResourceGoldenKey : public UiResource<UiResourceGoldenKey> {
public:
    KELDO_CLONEABLE(UiResourceGoldenKey)
    UiResourceGoldenKey() = default;

    int64_t getValue() const override;
};

} // namespace Keldo
