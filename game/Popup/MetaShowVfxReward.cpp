#include "Popup/MetaShowVfxReward.h"

#include "Game/Core/PlayerMain.h"

namespace Keldo {

void MetaShowVfxReward::showReward(VfxRewardType kind, int id, Engine::Vec3, Engine::Vec3,
                                   std::function<void()> callback) {
    if (PlayerMain* player = PlayerMain::instance()) {
        if (kind == VfxRewardType::Coin) player->updateCoin(float(id), false);
        if (kind == VfxRewardType::Diamond) player->updateGem(float(id), false);
    }
    MetaShowVfxReward* self = instance();
    if (!self || !self->isActiveAndEnabled()) {
        if (callback) callback();
        return;
    }
    self->invoke(
        [callback] {
            if (PlayerMain* player = PlayerMain::instance()) player->refreshCurrencyUi();
            if (callback) callback();
        },
        self->flightDuration);
}

} // namespace Keldo
