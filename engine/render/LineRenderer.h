#pragma once
#include <vector>

#include "engine/render/RenderComponent.h"

namespace Keldo::Engine {

// A polyline through `positions` (world points, or points of the transform when not in world
// space), `width` world units thick. The texture offset and tiling of its material are kept
// for callers; the solid placeholder line does not show them.
class LineRenderer : public RenderComponent {
public:
    KELDO_CLONEABLE(LineRenderer)

    const std::vector<Vec3>& positions() const { return positions_; }
    void setPositions(std::vector<Vec3> p) { positions_ = std::move(p); }
    int positionCount() const { return int(positions_.size()); }
    void setPositionCount(int n) { positions_.resize(size_t(n < 0 ? 0 : n)); }
    // Out-of-range indices are ignored with a log line.
    void setPosition(int index, Vec3 p);
    Vec3 position(int index) const;
    bool useWorldSpace() const { return useWorldSpace_; }
    void setUseWorldSpace(bool w) { useWorldSpace_ = w; }
    float width() const { return width_; }
    void setWidth(float w) { width_ = w; }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    Vec2 textureOffset() const { return textureOffset_; }
    void setTextureOffset(Vec2 o) { textureOffset_ = o; }
    Vec2 textureScale() const { return textureScale_; }
    void setTextureScale(Vec2 s) { textureScale_ = s; }

    void render(DrawList& out, const Camera* camera) override;

private:
    std::vector<Vec3> positions_;
    bool useWorldSpace_ = true;
    float width_ = 0.1f;
    Color color_ = Color::white();
    Vec2 textureOffset_{};
    Vec2 textureScale_{1, 1};
};

} // namespace Keldo::Engine
