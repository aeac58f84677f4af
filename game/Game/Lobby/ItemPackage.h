#pragma once
#include <string>
#include <vector>

#include "AssetData/EconomyEnums.h"
#include "AssetData/ProductPackageAsset.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace Keldo {

class ItemResource;

// One offer of the shop: the rewards of one product package as icons and amounts, a price, and a
// buy rule given by the subclass. Its settings are layout data of the shop page or popup. The
// package must have a product asset; with useItemResource, listIconContainer needs a container per
// package item. The cell never credits: store purchases are granted on PurchaseSuccessEvent,
// other buys by the reward list popup the cell opens.
class ItemPackage : public Engine::Component {
public:
    KELDO_CLONEABLE(ItemPackage)
    ItemPackage() = default;

    static constexpr const char* kAmountSuffix = "";

    PackageType packageType = PackageType::None;
    bool useItemResource = false;
    std::vector<Engine::Ref<Engine::Transform>> listIconContainer;
    std::vector<Engine::Ref<Engine::Text>> listTextAmount;
    std::string amountPrefix;
    Engine::Ref<Engine::Text> textPrice;

    const ProductPackageAsset* packageAsset = nullptr;
    bool isInitialized = false;
    std::vector<Engine::Ref<ItemResource>> listItemResource;

    void onStart() override;
    virtual void updateUi();
    // Once: resolves the package and makes its icons and amount texts.
    virtual void initData();
    // The store's localised price.
    virtual void updatePrice();

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ItemPackage(const ItemPackage&) = default;
    const std::string& pid() const;
    static void setText(const Engine::Ref<Engine::Text>& text, const std::string& value);
};

} // namespace Keldo
