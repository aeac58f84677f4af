#include "Popup/PopupHeroInfo.h"

namespace Keldo {

void PopupHeroInfo::setData(const HeroAsset* heroAsset_) {
    heroAsset = heroAsset_;
}
} // namespace Keldo
