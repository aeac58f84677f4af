#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/MinMax.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

class RHero;

// The rescue tile's timing game. An axe runs up and down beside the chain; a cut while the axe is
// inside the red band (both edges included) breaks the chain and frees one hero, any other cut
// loses the prisoner. Only after a lost cut may one rewarded advert buy a second try.
//
// Heights are anchored y positions inside the chain column. The freed heroes join the run when
// the popup has closed (or when the advert's second try starts), then the call-back runs.
class PopupRescue : public Popup {
public:
    KELDO_POPUP_CLASS(PopupRescue)
    PopupRescue() = default;

    static constexpr float kUnit = 100.f; // design pixels per unit of axeSpeed
    static constexpr const char* kAdItemId = "rescue_retry";

    MinMax rangeRedChainLength{90.f, 170.f};
    MinMax rangeRedChainLocalPositionY{0.f, 320.f};
    Engine::Ref<Engine::RectTransform> limitTopCanCut, limitBottomCanCut;
    Engine::Ref<Engine::RectTransform> shadow, moveTop, moveBottom, redChain, whiteChain, talk, heroPreviewContainer,
        suggest, mask, cage, cageChain, axe;
    Engine::Ref<Engine::Button> buttonCut, buttonClose, buttonAdd;
    Engine::Ref<Engine::Image> bgLosing;
    Engine::Ref<Engine::Text> textLosing, textWinning;

    float axeSpeed = 5.1f;
    float elapsed = 0.f;
    bool axeMovingUp = false;
    bool hasCut = false;
    std::vector<std::shared_ptr<RHero>> rescuedHeroes;
    std::function<void()> onClosedCallback;

    void onStart() override;
    void update(float dt) override;
    void setData(std::function<void()> callback);
    void onClickButtonCut();
    void onClickAdd();
    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction step) override;

    float axeHeight() const;
    // The drawn red band's lower and upper edge.
    float bandBottom() const;
    float bandTop() const;
    bool retryOffered() const { return retryOffered_; }
    bool retryUsed() const { return retryUsed_; }
    // The outcome of the last cut: true freed a hero.
    bool lastCutSucceeded() const { return lastCutSucceeded_; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupRescue(const PopupRescue&) = default;

private:
    void drawBand();
    void succeed();
    void fail();
    void freePrisoner();
    void showOutcomeButtons(float duration);
    void handOverRescued();
    void resetGame();

    Engine::Vec2 cageChainHome_{}, cageHome_{}, shadowHome_{};
    bool homesKept_ = false;
    bool retryOffered_ = false;
    bool retryUsed_ = false;
    bool lastCutSucceeded_ = false;
    int attempt_ = 0; // a late step of an earlier attempt does nothing
};

class CanvasGlobal;
Popup* showPopupRescue(CanvasGlobal& canvas, std::function<void()> callback);

} // namespace Keldo
