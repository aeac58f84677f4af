/*
 * Plugs into UiResource by passing itself as template argument and overriding getValue.
 */
#pragma once
#include "ZorvFoundation/Ui/UiResource.h"

namespace Keldo {

class UiResourceMagicRune : public UiResource<UiResourceMagicRune> {
public:
    KELDO_CLONEABLE(UiResourceMagicRune)
    UiResourceMagicRune() = default;

    int64_t getValue() const override;
};

} // namespace Keldo
