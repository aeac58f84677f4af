#pragma once
#include <vector>

#include "AssetData/PackageItem.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"

namespace Keldo {

class ItemResource;

// The run result's reward row: reveals a list one icon at a time, 0.2 s apart, and later shows
// a doubled list by doubling the amounts of the revealed icons. It credits nothing.
class PanelResultReward : public Engine::Component {
public:
    KELDO_CLONEABLE(PanelResultReward)
    PanelResultReward() = default;

    static constexpr float kRevealStep = 0.2f;
    static constexpr float kDoubleStep = 0.15f;

    Engine::Ref<Engine::Transform> layoutItemReward;
    std::vector<Engine::Ref<ItemResource>> listItemReward;

    void showReward(std::vector<PackageItem> list);
    // Element i doubles the icon revealed for element i of the shown list.
    void showDoubleReward(std::vector<PackageItem> listAdditionalReward);

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PanelResultReward(const PanelResultReward&) = default;

private:
    Engine::Sequence reveal(std::vector<PackageItem> list);
    Engine::Sequence doubleUp(std::vector<PackageItem> list);
    std::vector<PackageItem> shown_;
};

} // namespace Keldo
