#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Keldo::Engine {
class CanvasGroup;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

// The extended-time counter: fades in and out in 0.1 s and shows whole seconds rounded up.
class PanelCountExtendedTime : public Engine::Component {
public:
    KELDO_CLONEABLE(PanelCountExtendedTime)
    PanelCountExtendedTime() = default;

    Engine::Ref<Engine::Text> textTimeLeft;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    void onCreate() override;
    void show() { fadeTo(1.f); }
    void hide() { fadeTo(0.f); }
    void setTime(float seconds);

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PanelCountExtendedTime(const PanelCountExtendedTime&) = default;

private:
    void fadeTo(float alpha);
    Engine::Tween fade_;
};

} // namespace Keldo
