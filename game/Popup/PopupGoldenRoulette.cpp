#include "Popup/PopupGoldenRoulette.h"

#include <utility>

#include "Game/Core/PlayerMain.h"
#include "Helper/AdHelper.h"
#include "Popup/LvGoldenRoulette.h"
#include "Popup/MetaShowVfxReward.h"
#include "Popup/RunPopupSupport.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

void PopupGoldenRoulette::setData(std::function<void()> action) {
    onClosedCallback_ = std::move(action);
    isClosing_ = false;
    pendingBet_ = -1;
    countRemain_ = 1;
    showRemaining();
    betAmounts_.clear();
    for (size_t i = 0; i < listButtonText.size(); ++i) {
        const int bet = 200 * int(i + 1);
        betAmounts_.push_back(bet);
        RunPopupSupport::setButtonLabel(listButtonText[i].get(), std::to_string(bet));
    }
    refreshBets();
    indexResult_ = getRandomResult();
    fillReels();
}

void PopupGoldenRoulette::showRemaining() {
    if (Text* t = textRemaining.get()) t->setText("Spins left: " + std::to_string(countRemain_));
}

void PopupGoldenRoulette::refreshBets() {
    const int coins = RunPopupSupport::coins();
    for (size_t i = 0; i < listButtonText.size() && i < betAmounts_.size(); ++i)
        if (Button* b = listButtonText[i].get()) b->setInteractable(countRemain_ > 0 && betAmounts_[i] < coins);
}

void PopupGoldenRoulette::fillReels() {
    for (const auto& reel : listlvGoldenRoulette)
        if (LvGoldenRoulette* r = reel.get()) r->setData(this, indexResult_, kReelLength);
}

int PopupGoldenRoulette::getRandomResult() const {
    const int n = int(goldenRouletteSprites.size());
    return n > 0 ? Random::range(0, n) : 0;
}

void PopupGoldenRoulette::onClick(int index) {
    if (isClosing_ || countRemain_ <= 0 || index < 0 || index >= int(betAmounts_.size())) return;
    PlayerMain* player = RunPopupSupport::mainPlayer();
    const int bet = betAmounts_[size_t(index)];
    if (!player || !player->updateCoin(-float(bet), true)) return;
    pendingBet_ = bet;
    --countRemain_;
    showRemaining();
    for (const auto& reel : listlvGoldenRoulette)
        if (LvGoldenRoulette* r = reel.get()) r->playTween();
    for (const auto& b : listButtonText)
        if (Button* button = b.get()) button->setInteractable(false);
    duration_ = 0.f;
    if (!listlvGoldenRoulette.empty())
        if (LvGoldenRoulette* last = listlvGoldenRoulette.back().get()) duration_ = last->getDuration();
    invoke([this, index] { giveReward(index); }, duration_ + 0.5f);
}

void PopupGoldenRoulette::giveReward(int index) {
    if (isClosing_ || pendingBet_ < 0) return;
    const int bet = std::exchange(pendingBet_, -1);
    (void)index;
    const int coins = payout(indexResult_, bet);
    if (coins == 0) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(kLostText, kLostToastSeconds);
    } else {
        MetaShowVfxReward::showReward(VfxRewardType::Coin, coins, {}, {}, {});
    }
    invoke([this] { offerExtraSpin(); }, 1.5f);
}

void PopupGoldenRoulette::offerExtraSpin() {
    if (isClosing_ || adSpinsLeft_ <= 0) return;
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas) return;
    --adSpinsLeft_;
    Ref<PopupGoldenRoulette> self(this);
    canvas->showPopupAskMoreRoulette(
        [self] {
            AdHelper::showRewardedVideoValidated(kAdItemId, [self] {
                if (PopupGoldenRoulette* p = self.get()) p->onExtraSpinBought();
            }, {});
        },
        [self] {
            if (PopupGoldenRoulette* p = self.get()) p->close();
        });
}

void PopupGoldenRoulette::onExtraSpinBought() {
    if (isClosing_) return;
    countRemain_ = 1;
    showRemaining();
    refreshBets();
    indexResult_ = getRandomResult();
    fillReels();
}

void PopupGoldenRoulette::onPopupAction(PopupAction step) {
    if (step == PopupAction::PreClose) {
        // A spin already paid for settles now; only what follows it (the offer) is dropped.
        if (pendingBet_ >= 0) {
            const int coins = payout(indexResult_, std::exchange(pendingBet_, -1));
            if (coins > 0) MetaShowVfxReward::showReward(VfxRewardType::Coin, coins, {}, {}, {});
        }
        isClosing_ = true;
    }
    // Taken out first: it may open this popup again with a new one.
    if (step == PopupAction::Closed)
        if (auto run = std::exchange(onClosedCallback_, nullptr)) run();
}

void PopupGoldenRoulette::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    textRemaining = map.map(textRemaining);
    buttonClose = map.map(buttonClose);
    for (auto& r : listlvGoldenRoulette) r = map.map(r);
    for (auto& r : listButtonText) r = map.map(r);
}

} // namespace Keldo
