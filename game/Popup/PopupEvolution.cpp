#include "Popup/PopupEvolution.h"

namespace Keldo {

void PopupEvolution::setData(RHero* hero_) {
    hero = hero_;
}
} // namespace Keldo
