/*
 * Keeps a position, shows the arrows that fit it and runs the switch action after each click.
 */
#include "ZorvFoundation/Ui/UiPrevNext.h"

#include <algorithm>

namespace Keldo {

void UiPrevNext::remapReferences(const Engine::CloneMap& map) {
    buttonPrev = map.map(buttonPrev);
    buttonNext = map.map(buttonNext);
}

UiPrevNext* UiPrevNext::setMaxCount(int32_t maxCount) {
    // Only stores the count; the arrows follow at the next show.
    count_ = maxCount;
    return this;
}

// With a count of 3, index 0 shows only next, 1 shows both and 2 only previous. The index is
// stored unclamped.
void UiPrevNext::show(int32_t index) {
    currentIndex_ = index;
    if (buttonPrev) buttonPrev->setActive(index > 0);
    if (buttonNext) buttonNext->setActive(index < count_ - 1);
}

void UiPrevNext::init(int32_t itemIndex, std::function<void()> onSwitchCallback) {
    show(itemIndex);
    onSwitch_ = std::move(onSwitchCallback);
}

// At index 0 the position stays, yet the action still runs.
void UiPrevNext::onClickButtonPrev() {
    show(std::max(currentIndex_ - 1, 0));
    if (onSwitch_) onSwitch_();
}

void UiPrevNext::onClickButtonNext() {
    // An empty pager stays at 0 rather than stepping to -1.
    show(std::max(std::min(currentIndex_ + 1, count_ - 1), 0));
    if (onSwitch_) onSwitch_();
}

} // namespace Keldo
