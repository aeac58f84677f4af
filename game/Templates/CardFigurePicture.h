#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class Image;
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
};

} // namespace Keldo
