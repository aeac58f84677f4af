#pragma once
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo {

// A bar drawn in the world from two sliced sprites: a frame of `width` and a fill inset by
// `fillWidthPadding` on each side. The fill never vanishes: at 0 it keeps a 0.015-unit sliver.
class ProgressBarNonCanvasSliced : public Engine::Component {
public:
    KELDO_CLONEABLE(ProgressBarNonCanvasSliced)
    ProgressBarNonCanvasSliced() = default;

    static constexpr float kMinFillWidth = 0.015f;

    Engine::Ref<Engine::SpriteRenderer> background;
    Engine::Ref<Engine::SpriteRenderer> fill;
    float width = 1.f;
    float fillWidthPadding = 0.f;
    // The fill keeps its left edge (its own object moves), rather than shrinking to its middle.
    bool keepLeftEdge = false;

    // Clamped to [0, 1] and kept.
    void setValue(float value);
    float value() const { return value_; }
    void setWidth(float newWidth);
    void setFillColor(Engine::Color color);
    float fillSizeX() const;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ProgressBarNonCanvasSliced(const ProgressBarNonCanvasSliced&) = default;

private:
    float value_ = 0.f;
};

} // namespace Keldo
