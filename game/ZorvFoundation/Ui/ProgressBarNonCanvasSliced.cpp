/*
 * Turns a value from 0 to 1 into the width of the fill sprite and, with keepLeftEdge, shifts that
 * sprite so its left edge stays put.
 */
#include "ZorvFoundation/Ui/ProgressBarNonCanvasSliced.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Keldo {

void ProgressBarNonCanvasSliced::remapReferences(const Engine::CloneMap& map) {
    background = map.map(background);
    fill = map.map(fill);
}

void ProgressBarNonCanvasSliced::setValue(float value) {
    value_ = std::clamp(value, 0.f, 1.f);
    if (!fill) return;
    const Engine::Vec2 size = fill->size();
    // With width 2 and padding 0.1, a value of 0.5 gives 0.8; a value of 0 gives -0.2, which is
    // raised to the minimum.
    const float w = std::max(value_ * width - 2.f * fillWidthPadding, kMinFillWidth);
    fill->setSize({w, size.y});
    if (!keepLeftEdge) return;
    Engine::Transform* t = fill->gameObject()->transform();
    Engine::Vec3 p = t->localPosition();
    // Assumes bar and fill are centred on their origins. In the same example x = -1 + 0.1 + 0.4 =
    // -0.5, so the left edge sits at -0.9.
    p.x = -0.5f * width + fillWidthPadding + 0.5f * w;
    t->setLocalPosition(p);
}

void ProgressBarNonCanvasSliced::setWidth(float newWidth) {
    width = newWidth;
    if (background) background->setSize({newWidth, background->size().y});
    if (fill) fill->setSize({newWidth - 2.f * fillWidthPadding, fill->size().y});
}

void ProgressBarNonCanvasSliced::setFillColor(Engine::Color color) {
    if (fill) fill->setColor(color);
}

float ProgressBarNonCanvasSliced::fillSizeX() const { return fill ? fill->size().x : 0.f; }

} // namespace Keldo
