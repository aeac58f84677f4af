#include "Popup/PopupSelectHeroSkin.h"

namespace Keldo {

void PopupSelectHeroSkin::setData(const HeroAsset* heroAsset_) {
    heroAsset = heroAsset_;
}
} // namespace Keldo
