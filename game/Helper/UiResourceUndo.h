/*
 * Plugs into UiResource by passing itself as template argument and overriding getValue.
 */
#pragma once
#include "ZorvFoundation/Ui/UiResource.h"

namespace Keldo {

class UiResourceUndo : public UiResource<UiResourceUndo> {
public:
    KELDO_CLONEABLE(UiResourceUndo)
    UiResourceUndo() = default;

    int64_t getValue() const override;
};

} // namespace Keldo
