#pragma once
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo {

// A slider with a progress label. Unset parts are wired to its own slider, its first child
// label and the first picture under the slider's fill.
class SliderText : public Engine::Component {
public:
    KELDO_CLONEABLE(SliderText)
    SliderText() = default;

    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Text> textProgress;
    Engine::Ref<Engine::Image> imageFill;

    void onCreate() override;
    float value() const;
    void setValue(float value);
    void setText(const std::string& text);
    void setFillColor(Engine::Color color);
    void setImageFill(const std::string& sprite);

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    SliderText(const SliderText&) = default;
};

} // namespace Keldo
