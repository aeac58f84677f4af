#pragma once
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/RenderComponent.h"

namespace Keldo::Engine {

// A sprite in the world, centred on its transform. `size` is in world units before the
// transform's scale (a negative scale mirrors, as flipX/flipY do); sliced drawing keeps the
// border and corners of the picture at their size however the sprite is stretched. An empty
// sprite name draws nothing.
class SpriteRenderer : public RenderComponent {
public:
    KELDO_CLONEABLE(SpriteRenderer)
    enum class DrawMode { Simple, Sliced };

    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string name) { sprite_ = std::move(name); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool f) { flipX_ = f; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool f) { flipY_ = f; }
    DrawMode drawMode() const { return drawMode_; }
    void setDrawMode(DrawMode m) { drawMode_ = m; }
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f) { fillAmount_ = Mathf::clamp01(f); }
    DrawCommand::FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(DrawCommand::FillMethod m) { fillMethod_ = m; }
    // The picture's scroll inside the sprite, in fractions of its size (DrawCommand::textureOffset).
    Vec2 textureOffset() const { return textureOffset_; }
    void setTextureOffset(Vec2 o) { textureOffset_ = o; }

    // The world rectangle covered (unrotated, scale applied).
    Rect worldBounds() const;
    void render(DrawList& out, const Camera* camera) override;

private:
    std::string sprite_;
    Color color_ = Color::white();
    bool flipX_ = false, flipY_ = false;
    DrawMode drawMode_ = DrawMode::Simple;
    Vec2 size_{1, 1};
    float fillAmount_ = 1;
    DrawCommand::FillMethod fillMethod_ = DrawCommand::FillMethod::Horizontal;
    Vec2 textureOffset_{};
};

} // namespace Keldo::Engine
