#include "Popup/PopupFairwellHero.h"

namespace Keldo {

void PopupFairwellHero::setData(RHero* hero_) {
    hero = hero_;
}
} // namespace Keldo
