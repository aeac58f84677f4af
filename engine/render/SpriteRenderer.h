#pragma once
#include <string>

#include "engine/render/Camera.h"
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

    SpriteRenderer() = default;

private:
    // Where it lands on the screen, found again only when its transform, the camera's view or
    // its size changed. A copy finds its own.
    struct Placement {
        uint64_t view = 0; // the camera's view version; 0: not placed yet
        uint32_t world = 0;
        Vec2 size;
        bool shown = false;
        bool mirrorX = false, mirrorY = false;
        Rect rect;
        float rotation = 0;
    };
    SpriteRenderer(const SpriteRenderer& o)
        : RenderComponent(o), sprite_(o.sprite_), color_(o.color_), flipX_(o.flipX_), flipY_(o.flipY_),
          drawMode_(o.drawMode_), size_(o.size_), fillAmount_(o.fillAmount_), fillMethod_(o.fillMethod_),
          textureOffset_(o.textureOffset_) {}
    void place(const Camera::View& view, uint32_t world);

    Placement placed_;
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
