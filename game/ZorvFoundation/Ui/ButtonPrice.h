#pragma once
#include "engine/scene/Transform.h"
#include <vector>

#include "AssetData/PackageItem.h"
#include "ZorvFoundation/Ui/ButtonText.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

// Which text of a button shows a value: its label, its second or third text, or none.
enum class TextSlot { Primary = 0, Secondary = 1, Tertiary = 2, Quaternary = 3 };

// A button that shows a price with the icon of its currency.
class ButtonPrice : public ButtonText {
public:
    KELDO_CLONEABLE(ButtonPrice)
    ButtonPrice() = default;

    TextSlot textOrder = TextSlot::Primary;
    Engine::Ref<Engine::Transform> iconCurrencyContainer;

    // Writes the price into the text of textOrder and puts the currency's reward icon (amount
    // hidden, letting taps through to the button) under the container, in place of the icon of
    // an earlier call: a reused button shows its current price only. Without an icon template for
    // the currency only the text changes.
    void setupPrice(const PackagePricing& pricing);

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ButtonPrice(const ButtonPrice& other) : ButtonText(other), textOrder(other.textOrder), iconCurrencyContainer(other.iconCurrencyContainer) {}

private:
    std::vector<Engine::Ref<Engine::GameObject>> icons_;
};

} // namespace Keldo
