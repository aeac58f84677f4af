#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo {

class ItemNode;

// A tab bar: the selected tab shows its positive look, the others their negative one.
class UiButtonTab : public Engine::Component {
public:
    KELDO_CLONEABLE(UiButtonTab)
    UiButtonTab() = default;

    std::vector<Engine::Ref<ItemNode>> listButtonTab;

    int32_t tabIndex() const { return tabIndex_; }
    // Keeps the action, selects initIndex, then runs the action once.
    void setData(int32_t initIndex, std::function<void()> onTabChanged);
    // Selects index and runs the action, also when index was already selected.
    void onClickTab(int32_t index);

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiButtonTab(const UiButtonTab& other) : Engine::Component(other), listButtonTab(other.listButtonTab) {}

private:
    void select(int32_t index);
    int32_t tabIndex_ = 0;
    std::function<void()> onTabChanged_;
};

} // namespace Keldo
