#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace Keldo {

// Cover-fits an image over a target (its parent's rectangle, or the design height at the
// screen's aspect), keeping the sprite's aspect: full width when the target is relatively wider
// than the sprite, else full height. The image then covers the target on either side.
class ImageSizeFitter : public Engine::Component {
public:
    KELDO_CLONEABLE(ImageSizeFitter)
    ImageSizeFitter() = default;

    Engine::Ref<Engine::Image> image; // defaults to the image on the same object
    bool autoFit = true;
    bool autoFitDelayed = true;
    bool matchFromParent = true;

    void onCreate() override;
    void onStart() override;
    // Also called after a new sprite has been set.
    void fit();

    void remapReferences(const Engine::CloneMap& map) override { image = map.map(image); }

protected:
    ImageSizeFitter(const ImageSizeFitter&) = default;

private:
    Engine::Sequence fitNextFrame();
};

} // namespace Keldo
