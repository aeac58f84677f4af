#include "Meta/MetaVfxIngameCurrency.h"

#include <utility>

#include "Game/Core/PlayerMain.h"

namespace Keldo {

void MetaVfxIngameCurrency::updateCoinUi(Engine::Vec3, int amount, std::function<void()> onDone, std::string) {
    if (PlayerMain* player = PlayerMain::instance()) player->updateCoin(float(amount), true);
    if (onDone) onDone();
}

void MetaVfxIngameCurrency::updateDiamondUi(Engine::Vec3, int amount, std::function<void()> onDone, std::string) {
    if (PlayerMain* player = PlayerMain::instance()) player->updateGem(float(amount), true);
    if (onDone) onDone();
}

} // namespace Keldo
