#pragma once
#include <string>

#include "engine/render/RenderComponent.h"

namespace Keldo::Engine {

// Text in the world at its transform. `fontSize` is the line height in world units (scaled
// by the transform's y scale). With a box size of 0 the text is one unwrapped run anchored at
// the position by its alignment (left: starts there, right: ends there); with a box it is
// wrapped and aligned inside that box, centred on the position.
class WorldText : public RenderComponent {
public:
    KELDO_CLONEABLE(WorldText)
    enum class Alignment { Left, Center, Right };

    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    float fontSize() const { return fontSize_; }
    void setFontSize(float s) { fontSize_ = s; }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a) { alignment_ = a; }
    Vec2 boxSize() const { return boxSize_; }
    void setBoxSize(Vec2 s) { boxSize_ = s; }

    void render(DrawList& out, const Camera* camera) override;

private:
    std::string text_;
    Color color_ = Color::white();
    float fontSize_ = 0.5f;
    Alignment alignment_ = Alignment::Center;
    Vec2 boxSize_{};
};

} // namespace Keldo::Engine
