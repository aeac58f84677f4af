#pragma once
#include <optional>
#include <vector>

#include "AssetData/BattleEnums.h"
#include "AssetData/EconomyEnums.h"
#include "AssetData/PackageItem.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/WeightedRandomizer.h"
#include "engine/time/Sequence.h"

namespace Keldo {

class ItemNode3;

// Opens `count` chests of one package: 2 s of the closed chest, the burst, 0.2 s, then it closes
// itself and shows the contents, with the additional items, in the reward list, which credits
// them. The contents are the package's items count times plus 3 x count hero cards of grades
// drawn by the chest's weights; the relic package (Artifact) gives one random relic instead of
// the cards. The back key does nothing.
class PopupOpenChest : public Popup {
public:
    KELDO_POPUP_CLASS(PopupOpenChest)
    PopupOpenChest() = default;

    static constexpr float kOpenDelay = 2.f;
    static constexpr float kBurstDelay = 0.2f;
    static constexpr int kHeroCardsPerChest = 3;

    Engine::Ref<ItemNode3> nodeChestModel;
    Engine::Ref<Engine::GameObject> fxExplosion;
    Engine::Ref<Engine::GameObject> chest;

    PackageType packageType = PackageType::None;
    int count = 0;
    std::optional<std::vector<PackageItem>> listAdditionalItem;
    std::optional<WeightedRandomizer<Grade>> gradeRate;

    // Also starts the opening, so a popup opened again while it closes opens its new chest.
    void setData(PackageType packageType_, int count_);
    void setAdditionalItem(std::vector<PackageItem> items) { listAdditionalItem = std::move(items); }
    bool onBackPress() override { return false; }

    // The contents of `count` chests of the type, drawn now (additional items not included).
    static std::vector<PackageItem> buildContents(PackageType packageType, int count,
                                                  const std::optional<WeightedRandomizer<Grade>>& gradeRate);

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupOpenChest(const PopupOpenChest&) = default;

private:
    Engine::Sequence opening();
};

class CanvasGlobal;
Popup* showPopupOpenChest(CanvasGlobal& canvas, PackageType packageType, int count);

} // namespace Keldo
