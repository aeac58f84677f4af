#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Button;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

class LvGoldenRoulette;

// The golden-roulette tile: one paid spin per opening, bet 200 x (i + 1) on button i, and at most
// one extra spin bought with a rewarded advert. Result 0 loses the bet, 1 pays 2 x bet, 2 and
// above 3 x bet (the chances follow the number of symbols). The action runs once the popup has
// closed. A close while a spin is still turning pays that spin's result at the close: the bet is
// never lost to a close; only the extra-spin offer is dropped.
class PopupGoldenRoulette : public Popup {
public:
    KELDO_POPUP_CLASS(PopupGoldenRoulette)
    PopupGoldenRoulette() = default;

    static constexpr int MAX_COUNT_ASK_MORE = 1;
    static constexpr int kReelLength = 30;
    static constexpr float kLostToastSeconds = 1.5f;
    static constexpr const char* kLostText = "No luck this time!";
    static constexpr const char* kAdItemId = "golden_roulette_extra_spin";

    Engine::Ref<Engine::Text> textRemaining;
    std::vector<std::string> goldenRouletteSprites;
    std::vector<Engine::Ref<LvGoldenRoulette>> listlvGoldenRoulette;
    std::vector<Engine::Ref<Engine::Button>> listButtonText;
    Engine::Ref<Engine::Button> buttonClose;

    void setData(std::function<void()> action);
    void onClick(int index);
    void giveReward(int index);
    int getRandomResult() const;
    void onPopupAction(PopupAction step) override;

    float duration() const { return duration_; }
    int indexResult() const { return indexResult_; }
    int countRemain() const { return countRemain_; }
    int adSpinsLeft() const { return adSpinsLeft_; }
    const std::vector<int>& betAmounts() const { return betAmounts_; }
    // The coins a bet pays for a result.
    static int payout(int result, int bet) { return result <= 0 ? 0 : (result == 1 ? 2 : 3) * bet; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupGoldenRoulette(const PopupGoldenRoulette&) = default;

private:
    void refreshBets();
    void fillReels();
    void offerExtraSpin();
    void onExtraSpinBought();
    void showRemaining();

    float duration_ = 0.f;
    int indexResult_ = 0;
    int countRemain_ = 0;
    std::vector<int> betAmounts_;
    int adSpinsLeft_ = MAX_COUNT_ASK_MORE;
    std::function<void()> onClosedCallback_;
    bool isClosing_ = false;
    int pendingBet_ = -1; // the bet of a spin still turning
};

class CanvasGlobal;
Popup* showPopupGoldenRoulette(CanvasGlobal& canvas, std::function<void()> action);

} // namespace Keldo
