#pragma once
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/CanvasGroup.h"
#include <string>

#include "AssetData/PackageItem.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo {

class ItemText;

// A reward icon with its amount and a description bubble that a tap pops up. The reward-icon
// templates (one per reward type) are built on it; variants override setData and onClick.
class ItemResource : public Engine::Component {
public:
    KELDO_CLONEABLE(ItemResource)
    ItemResource() = default;

    static constexpr float kBubbleDuration = 0.3f;

    Engine::Ref<Engine::Image> primaryIcon;
    Engine::Ref<Engine::Text> textAmount;
    bool willShowDescription = true;
    Engine::Ref<ItemText> groupDescription;
    bool alwaysAlignCenter = true;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    PackageItem packageItem;

    // Keeps the item, hides the bubble, then shows the amount without prefix.
    virtual void setData(const PackageItem& item);
    // Shows the bubble (bound to the widget's button).
    virtual void onClick();

    // Below 2 the amount label is hidden; from 2 on it is shown with the amount, also when an
    // earlier value had hidden it, so a reused icon shows its current amount only.
    void setAmount(int amount, const std::string& prefix = {});
    void hideTextAmount();
    // Whether the widget takes touches (its group blocks raycasts).
    bool interactable() const;
    void setInteractable(bool isInteractable);

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ItemResource(const ItemResource&) = default;
};

} // namespace Keldo
