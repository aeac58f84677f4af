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
    void setSprite(std::string name) {
        if (name == sprite_) return;
        sprite_ = std::move(name);
        markDrawChanged();
    }
    Type type() const { return type_; }
    void setType(Type t) {
        type_ = t;
        markDrawChanged();
    }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) {
        fillMethod_ = m;
        markDrawChanged();
    }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f) {
        f = Mathf::clamp01(f);
        if (f == fillAmount_) return;
        fillAmount_ = f;
        markDrawChanged();
    }
    // The sprite's scroll inside the image, in fractions of its size (DrawCommand::textureOffset).
    Vec2 textureOffset() const { return textureOffset_; }
    void setTextureOffset(Vec2 o) {
        if (o.x == textureOffset_.x && o.y == textureOffset_.y) return;
        textureOffset_ = o;
        markDrawChanged();
    }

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
