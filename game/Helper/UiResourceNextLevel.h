/*
 * Plugs into UiResource by passing itself as template argument and overriding getValue.
 */
#pragma once
#include "ZorvFoundation/Ui/UiResource.h"

namespace Keldo {

class UiResourceNextLevel : public UiResource<UiResourceNextLevel> {
public:
    KELDO_CLONEABLE(UiResourceNextLevel)
    UiResourceNextLevel() = default;

    int64_t getValue() const override;
};

} // namespace Keldo
