#pragma once
#include <cstdint>

#include "engine/core/NotCopied.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class Image;
class SkeletonAnimation;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {

// Shows, in a card's image, the picture of the animated figure the card puts in its preview
// container: the figure itself is a world drawable and would be hidden under the card. The image
// is shown only while there is a figure with a picture.
class CardFigurePicture : public Engine::Component {
public:
    KELDO_CLONEABLE(CardFigurePicture)
    CardFigurePicture() = default;

    Engine::Ref<Engine::Transform> container;
    Engine::Ref<Engine::Image> image;

    void lateUpdate(float dt) override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    CardFigurePicture(const CardFigurePicture&) = default;

private:
    Engine::SkeletonAnimation* figure() const;
    // The figure found last, in which container and tree: looked for again only when one of
    // them moved on or the figure went. A copy finds its own.
    struct Found {
        Engine::Ref<Engine::SkeletonAnimation> figure;
        Engine::Ref<Engine::Transform> in;
        uint64_t at = 0;
    };
    mutable Engine::NotCopied<Found> found_;
};

} // namespace Keldo
