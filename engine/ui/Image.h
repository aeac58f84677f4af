#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace Keldo::Engine {

// A sprite (by name; drawn as its placeholder picture) or, with no sprite, a plain rectangle of
// its colour. Sliced keeps a sprite's borders at their size when stretched; Filled draws only
// fillAmount of it, by fillMethod.
class Image : public Graphic {
public:
    KELDO_CLONEABLE(Image)
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial };
    Image() = default;

    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string name) { sprite_ = std::move(name); }
    Type type() const { return type_; }
    void setType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f) { fillAmount_ = Mathf::clamp01(f); }
    // The sprite's scroll inside the image, in fractions of its size (DrawCommand::textureOffset).
    Vec2 textureOffset() const { return textureOffset_; }
    void setTextureOffset(Vec2 o) { textureOffset_ = o; }

    void draw(DrawList& out, const UiDrawContext& ctx) override;

protected:
    Image(const Image&) = default;

private:
    std::string sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
    Vec2 textureOffset_{};
};

} // namespace Keldo::Engine
