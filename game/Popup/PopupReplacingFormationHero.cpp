#include "Popup/PopupReplacingFormationHero.h"

namespace Keldo {

void PopupReplacingFormationHero::setData(const HeroAsset* inputHero_) {
    inputHero = inputHero_;
}
} // namespace Keldo
