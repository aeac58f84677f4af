/*
 * Marks the chosen tab, then runs the change action; setData and onClickTab both go through
 * select.
 */
#include "ZorvFoundation/Ui/UiButtonTab.h"

#include "ZorvFoundation/Ui/ItemNode.h"

namespace Keldo {

void UiButtonTab::remapReferences(const Engine::CloneMap& map) {
    for (auto& tab : listButtonTab) tab = map.map(tab);
}

void UiButtonTab::select(int32_t index) {
    // Stored before the action runs, so the action can read the new tabIndex. An index outside the
    // list leaves no tab positive.
    tabIndex_ = index;
    for (size_t i = 0; i < listButtonTab.size(); ++i)
        if (listButtonTab[i]) listButtonTab[i]->setPositive(int32_t(i) == index);
}

void UiButtonTab::setData(int32_t initIndex, std::function<void()> onTabChanged) {
    onTabChanged_ = std::move(onTabChanged);
    select(initIndex);
    if (onTabChanged_) onTabChanged_();
}

void UiButtonTab::onClickTab(int32_t index) {
    select(index);
    if (onTabChanged_) onTabChanged_();
}

} // namespace Keldo
