#pragma once
#include <memory>
#include <vector>

#include "Game/Core/Player.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "engine/time/Sequence.h"

namespace Keldo::Engine {
class Button;
class CanvasGroup;
class Text;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {

class HeroSpinePreview;
class RHero;

// A new hero arrives while the party holds six: the player releases one of the six (the new
// one joins at once) or the new hero itself (the party stays). The released hero walks away;
// when the popup has closed, its grade's diamond price flies to the run's diamonds. The back
// key does nothing.
class PopupFairwellHero : public Popup {
public:
    KELDO_POPUP_CLASS(PopupFairwellHero)
    PopupFairwellHero() = default;

    static constexpr float kCurrentHeroScale = 0.9f;
    static constexpr float kNewHeroScale = 0.7f;

    Engine::Ref<Engine::Transform> layoutSpawnListCurrentHero, layoutSpawnPurchasingHero, panelAcceptFairwell, groupTalk,
        root, layoutHeroSpinePreview, textCompleteMove, groupReward;
    // One per party place, in party order; a place without a hero is hidden.
    std::vector<Engine::Ref<Engine::Button>> listButton;
    std::vector<Engine::Ref<Engine::Text>> listHeroName;
    Engine::Ref<Engine::Text> textNewHero;
    Engine::Ref<Engine::CanvasGroup> text;
    Engine::Ref<Engine::Text> textReward;

    void setData(std::shared_ptr<RHero> newHero_);
    void onClickButtonRelease(int index);
    void onClickButtonReleasePurchasingHero();
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction action) override;

    std::shared_ptr<RHero> newHero;
    std::shared_ptr<RHero> releasedHero;
    bool hasPreview = false;
    Player* player() const { return player_.get(); }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupFairwellHero(const PopupFairwellHero&) = default;

private:
    void release(std::shared_ptr<RHero> hero);
    Engine::Sequence farewell();

    Engine::Ref<Player> player_;
    Engine::Ref<HeroSpinePreview> preview_;
    bool releasing_ = false;
};

// A release button of one party place: tells the farewell popup above it which place it is.
class ButtonReleaseHero : public Engine::Component {
public:
    KELDO_CLONEABLE(ButtonReleaseHero)
    ButtonReleaseHero() = default;

    int index = 0;
    void onClick();

protected:
    ButtonReleaseHero(const ButtonReleaseHero&) = default;
};

class CanvasGlobal;
Popup* showPopupFairwellHero(CanvasGlobal& canvas, std::shared_ptr<RHero> hero);

} // namespace Keldo
