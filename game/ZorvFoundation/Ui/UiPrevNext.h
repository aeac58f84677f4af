#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

// A previous/next pager over `count` items: the arrows show only where there is somewhere to
// go. The switch action reads currentIndex to learn the new position.
class UiPrevNext : public Engine::Component {
public:
    KELDO_CLONEABLE(UiPrevNext)
    UiPrevNext() = default;

    Engine::Ref<Engine::GameObject> buttonPrev;
    Engine::Ref<Engine::GameObject> buttonNext;

    int32_t currentIndex() const { return currentIndex_; }
    int32_t maxCount() const { return count_; }
    // Set it before init; until then the count is 0 and both arrows hide.
    UiPrevNext* setMaxCount(int32_t maxCount);
    // Shows itemIndex, then keeps the action (init does not run it).
    void init(int32_t itemIndex, std::function<void()> onSwitchCallback);
    void onClickButtonPrev();
    void onClickButtonNext();

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiPrevNext(const UiPrevNext& other)
        : Engine::Component(other), buttonPrev(other.buttonPrev), buttonNext(other.buttonNext), count_(other.count_) {}

private:
    void show(int32_t index);
    int32_t currentIndex_ = 0;
    int32_t count_ = 0;
    std::function<void()> onSwitch_;
};

} // namespace Keldo
