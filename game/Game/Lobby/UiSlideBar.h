#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class RectTransform;
}

namespace Keldo {

// A column of lobby buttons that slides up out of sight and back: expanded at anchored y 0,
// collapsed at its own height (measured on its first frame, after laying out layoutButton).
// Each slide takes 0.3 s, out-back when expanding, in-back when collapsing.
class UiSlideBar : public Engine::Component {
public:
    KELDO_CLONEABLE(UiSlideBar)
    UiSlideBar() = default;

    static constexpr float kSlideDuration = 0.3f;

    Engine::Ref<Engine::RectTransform> layoutButton;

    void onClickButtonSlideBar();
    void onClickButtonCollapse();
    bool isCollapsed() const { return collapsed_; }

    void onStart() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiSlideBar(const UiSlideBar&) = default;

private:
    void slideTo(float y, bool expanding);

    float height_ = 0.f;
    bool collapsed_ = false;
};

} // namespace Keldo
