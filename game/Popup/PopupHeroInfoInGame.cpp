#include "Popup/PopupHeroInfoInGame.h"

namespace Keldo {

void PopupHeroInfoInGame::setData(RHero* hero_) {
    hero = hero_;
}
} // namespace Keldo
