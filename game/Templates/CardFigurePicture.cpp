#include "Templates/CardFigurePicture.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace Keldo {

void CardFigurePicture::lateUpdate(float) {
    Engine::Image* shown = image.get();
    if (!shown) return;
    const Engine::Transform* box = container.get();
    const Engine::SkeletonAnimation* figure =
        box ? box->gameObject()->getComponentInChildren<Engine::SkeletonAnimation>(true) : nullptr;
    const std::string& picture = figure ? figure->picture : shown->sprite();
    if (figure && picture != shown->sprite()) shown->setSprite(picture);
    const bool visible = figure && !picture.empty();
    if (shown->gameObject()->activeSelf() != visible) shown->gameObject()->setActive(visible);
}

void CardFigurePicture::remapReferences(const Engine::CloneMap& map) {
    container = map.map(container);
    image = map.map(image);
}

} // namespace Keldo
