#pragma once
#include "Helper/TextFormat.h"
#include "ZorvFoundation/Utility/InstanceStack.h"

#include <cstdint>
#include <string>

namespace Keldo {

// A counter widget of the top bar: listed on T's instance stack while enabled, and redrawn
// from getValue() whenever refreshed (also each time it is enabled).
template <typename T>
class UiResource : public InstanceStack<T> {
public:
    // Values at or above it (and at least 1000) show in short form.
    int shorteningThreshold = 1000;
    std::string valueText;

    void refresh() override { setValueText(getValue()); }
    virtual int64_t getValue() const = 0;
    virtual void onClick() {}
    virtual void setValueText(int64_t value) { valueText = TextFormat::shortenAmountLong(value, {}, shorteningThreshold); }
};

} // namespace Keldo
