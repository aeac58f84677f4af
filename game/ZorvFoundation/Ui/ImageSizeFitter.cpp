/*
 * Resizes an image to cover its target, either automatically at start or a frame later, or
 * whenever fit is called. A missing image, rectangle or sprite size leaves the current size
 * untouched.
 */
#include "ZorvFoundation/Ui/ImageSizeFitter.h"

#include "ZorvFoundation/Utility/Device.h"
#include "engine/render/SpriteSizes.h"
#include "engine/ui/RectTransform.h"

namespace Keldo {

void ImageSizeFitter::onCreate() {
    if (!image.assigned()) image = getComponent<Engine::Image>();
}

void ImageSizeFitter::onStart() {
    if (!autoFit) return;
    if (autoFitDelayed)
        startSequence(fitNextFrame());
    else
        fit();
}

Engine::Sequence ImageSizeFitter::fitNextFrame() {
    // The fit reads the sprite and the parent's rectangle only after this frame has passed.
    co_await Engine::nextFrame();
    fit();
}

void ImageSizeFitter::fit() {
    if (!image) return;
    auto* rect = image->rectTransform();
    if (!rect) return;
    const Engine::Vec2 sprite = Engine::SpriteSizes::get(image->sprite());
    if (sprite.x <= 0 || sprite.y <= 0) return;
    // A 200x100 sprite gives 2. A 300x300 target has ratio 1, which is not above 2, so height
    // rules and the image becomes 600x300.
    const float a = sprite.x / sprite.y;
    Engine::Vec2 target{Device::matchedHeightWidth, Device::matchedHeightHeight};
    if (matchFromParent)
        if (Engine::RectTransform* parent = rect->parentRect()) target = parent->rect().size();
    if (target.x <= 0 || target.y <= 0) return;
    // The target's own aspect decides: a parent of another shape than the screen is still covered.
    const Engine::Vec2 size = target.x / target.y > a ? Engine::Vec2{target.x, target.x / a} : Engine::Vec2{a * target.y, target.y};
    rect->setSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, size.x);
    rect->setSizeWithCurrentAnchors(Engine::RectAxis::Vertical, size.y);
}

} // namespace Keldo
