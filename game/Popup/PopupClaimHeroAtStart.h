#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"
#include "engine/time/Sequence.h"

namespace Keldo::Engine {
class Button;
class RectTransform;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

class ILvHeroCard;
class RHero;

// The run's first choice: three weighted random heroes face down, revealed one after the title
// and the description have faded in. Claim takes all three into the run; swap draws a new offer,
// the first time free, the second for a rewarded advert, never a third time. The back key is
// ignored; the call-back runs once it has closed, also after a close without a claim.
class PopupClaimHeroAtStart : public Popup {
public:
    KELDO_POPUP_CLASS(PopupClaimHeroAtStart)
    PopupClaimHeroAtStart() = default;

    static constexpr int MAX_COUNT_SWAP = 2;
    static constexpr const char* kAdPlacement = "start_heroes_swap";

    Engine::Ref<Engine::Text> textTitle;
    Engine::Ref<Engine::Text> textDescription;
    Engine::Ref<Engine::Text> textRemainingSwapFree;
    Engine::Ref<Engine::RectTransform> layout;
    Engine::Ref<Engine::GameObject> buttonClaim;
    Engine::Ref<Engine::GameObject> buttonSwap;
    Engine::Ref<Engine::GameObject> swapAds; // shown while the next swap needs an advert
    std::string cardTemplate;                // the hero card template
    std::vector<Engine::Ref<ILvHeroCard>> listCard;

    void setData(std::function<void()> callback_);
    void onClickSwap();
    void onClickClaim();
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction step) override;
    int swapsLeft() const { return swapsLeft_; }
    const std::vector<std::shared_ptr<RHero>>& offer() const { return offer_; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupClaimHeroAtStart(const PopupClaimHeroAtStart&) = default;

private:
    void reset();
    void newOffer();
    static Engine::Sequence intro(Engine::Ref<PopupClaimHeroAtStart> self);
    void onLastCardOpen();

    std::function<void()> callback_;
    std::vector<std::shared_ptr<RHero>> offer_;
    int swapsLeft_ = MAX_COUNT_SWAP;
    bool claimed_ = false;
};

class CanvasGlobal;
Popup* showPopupGetHeroesAtStart(CanvasGlobal& canvas, std::function<void()> callback);

} // namespace Keldo
