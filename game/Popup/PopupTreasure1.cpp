#include "Popup/PopupTreasure1.h"

#include <utility>

#include "Helper/RewardOrigin.h"
#include "Popup/MetaShowVfxReward.h"
#include "Popup/TreasureChest.h"
#include "engine/scene/GameObject.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

using namespace Engine;

void PopupTreasure1::setData(std::function<void()> action_, int multiplier_in) {
    paid_ = false;
    startChest(std::move(action_), multiplier_in, [](TreasurePopup& p) {
        Ref<TreasurePopup> self(&p);
        TreasureChest::afterRunSeconds(0.5f, &p, [self] {
            if (TreasurePopup* q = self.get(); q && !q->isClosing()) q->close();
        });
    });
}

void PopupTreasure1::openReward(std::function<void()> action_) {
    if (std::exchange(paid_, true)) return;
    MetaShowVfxReward::showReward(VfxRewardType::Coin, TreasureChest::coinsPerDraw(multiplier()), RewardOrigin::of(transform()), {},
                                  [action_] {
                                      if (action_) action_();
                                  });
}

void PopupTreasure1::onPopupAction(PopupAction step) {
    if (step != PopupAction::Closed) return;
    activeEffect();
    openReward(takeAction());
}

void registerPopupTreasure1Look() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    registerTreasure<PopupTreasure1>("Treasure");
}

Popup* showPopupTreasure1(CanvasGlobal& canvas, std::function<void()> onComplete, int multiplier) {
    auto* popup = canvas.open<PopupTreasure1>();
    if (popup) popup->setData(std::move(onComplete), multiplier);
    return popup;
}

} // namespace Keldo
