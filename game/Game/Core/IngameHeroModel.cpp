/*
 * Plays the preview's attack animation on a tap, if a preview is set.
 */
#include "Game/Core/IngameHeroModel.h"

#include "Game/Accessories/HeroSpinePreview.h"

namespace Keldo {

void IngameHeroModel::onPointerReleaseAsClick(const Engine::PointerEventData&) {
    if (HeroSpinePreview* preview = heroSpine.get()) preview->showAnimAttack();
}

} // namespace Keldo
