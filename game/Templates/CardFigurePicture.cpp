/*
 * Mirrors the picture name of the skeleton figure below the container into the card's image on
 * each late update, and switches the image's object on or off to match.
 */
#include "Templates/CardFigurePicture.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace Keldo {

Engine::SkeletonAnimation* CardFigurePicture::figure() const {
    const Engine::Transform* box = container.get();
    if (!box) return nullptr;
    // Adding a component does not move the tree's generation, so only a figure found is kept.
    if (found_.at == Engine::GameObject::hierarchyGeneration() && found_.in == container)
        if (Engine::SkeletonAnimation* s = found_.figure.get(); s && !s->isDestroyed()) return s;
    Engine::SkeletonAnimation* s = box->gameObject()->getComponentInChildren<Engine::SkeletonAnimation>(true);
    found_.figure = s;
    found_.in = container;
    found_.at = Engine::GameObject::hierarchyGeneration();
    return s;
}

void CardFigurePicture::lateUpdate(float) {
    Engine::Image* shown = image.get();
    if (!shown) return;
    const Engine::SkeletonAnimation* figure = this->figure();
    // Without a figure the image's own sprite name stands in, so the sprite is left as it was and
    // only the visibility changes.
    const std::string& picture = figure ? figure->picture : shown->sprite();
    if (figure && picture != shown->sprite()) shown->setSprite(picture);
    const bool visible = figure && !picture.empty();
    if (shown->gameObject()->activeSelf() != visible) shown->gameObject()->setActive(visible);
}

void CardFigurePicture::remapReferences(const Engine::CloneMap& map) {
    // Both references have to move to the clone's own objects, or a copied card would go on
    // driving the original's image.
    container = map.map(container);
    image = map.map(image);
}

} // namespace Keldo
