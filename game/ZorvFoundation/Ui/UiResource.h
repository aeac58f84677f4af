#pragma once
#include "Helper/TextFormat.h"
#include "ZorvFoundation/Utility/InstanceStack.h"
#include "ZorvFoundation/Utility/OztGetter.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace Keldo {

// A counter widget of the top bar: listed on T's instance stack while enabled, and redrawn
// from getValue() whenever refreshed (also each time it is enabled). It keeps no value of its
// own: every refresh reads the counted store again. `valueText` is what it shows; the label
// `textValue`, when set, shows the same.
template <typename T>
class UiResource : public InstanceStack<T> {
public:
    Engine::Ref<Engine::Text> textValue;
    // Values at or above it (and at least 1000) show in short form.
    int shorteningThreshold = 1000;
    std::string valueText;

    void refresh() override { setValueText(valueGetter()()); }
    virtual int64_t getValue() const = 0;
    virtual void onClick() {}
    virtual void setValueText(int64_t value) { showText(TextFormat::shortenAmountLong(value, {}, shorteningThreshold)); }

    OztGetter<int64_t> valueGetter() const {
        const T* self = static_cast<const T*>(this);
        return [self] { return self->getValue(); };
    }

    void remapReferences(const Engine::CloneMap& map) override { textValue = map.map(textValue); }

protected:
    void showText(std::string text) {
        valueText = std::move(text);
        if (Engine::Text* label = textValue.get()) label->setText(valueText);
    }
};

} // namespace Keldo
