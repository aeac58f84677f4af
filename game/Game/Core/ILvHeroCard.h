#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenSequence.h"

namespace Keldo::Engine {
class Image;
class RectTransform;
class Text;
class Transform;
}

namespace Keldo {

class ItemNode;
class RHero;
class RMagicCard;

// What the hero and magic cards share: stars with the newest one blinking, the new-card mark,
// two faces, and the flip open: the face turns up and straightens over 0.1 s while it swells to
// 1.4x and back (0.2 s), under a white flash that fades in 0.15 s; the callback runs when the
// flash has faded. Tweens die with the card.
class ILvCardBase : public Engine::Component {
public:
    static constexpr float kBlinkAlpha = 0.1f;
    static constexpr float kBlinkSeconds = 0.7f;

    std::vector<Engine::Ref<Engine::Image>> listStar;
    Engine::Ref<Engine::Image> frame_fade;
    Engine::Ref<Engine::Image> cardGrade;
    Engine::Ref<Engine::Image> ribbon;
    Engine::Ref<Engine::GameObject> groupNew;
    Engine::Ref<ItemNode> nodeOpen; // positive: face up
    Engine::Ref<Engine::TweenAnimation> tweenAnimationRotate;

    void instantlyOpen(bool isOpen);
    void open(std::function<void()> callback);
    virtual void updateUi() = 0;

    int shownStars() const;
    // The star image that blinks; null when none does.
    const Engine::Image* blinkingStar() const;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvCardBase() = default;
    ILvCardBase(const ILvCardBase& other);
    void showStars(int star);
    void place(bool isInstantlyOpen);

    Engine::TweenHandle blink_;
    int blinkIndex_ = -1;
};

// One offered or held hero of the run, as a card.
class ILvHeroCard : public ILvCardBase {
public:
    KELDO_CLONEABLE(ILvHeroCard)
    ILvHeroCard() = default;

    static constexpr const char* className = "ILvHeroCard";

    Engine::Ref<Engine::Image> elemental;
    Engine::Ref<Engine::Image> profession;
    Engine::Ref<Engine::Text> textPower;
    Engine::Ref<Engine::Text> textName;
    Engine::Ref<Engine::Transform> heroPreviewContainer;

    const RHero* rHero() const { return rHero_.get(); }
    // The record itself, for the run player to take.
    const std::shared_ptr<RHero>& sharedHero() const { return rHero_; }
    void setData(std::shared_ptr<RHero> hero, bool isInstantlyOpen);
    void updateUi() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvHeroCard(const ILvHeroCard&) = default;

private:
    std::shared_ptr<RHero> rHero_;
    Engine::Ref<Engine::GameObject> preview_;
};

// One magic card of the run, with its effect text at its star count.
class ILvMagicCard : public ILvCardBase {
public:
    KELDO_CLONEABLE(ILvMagicCard)
    ILvMagicCard() = default;

    static constexpr const char* className = "ILvMagicCard";

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> nameCard;
    Engine::Ref<Engine::Text> content;

    const RMagicCard* cardStar() const { return cardStar_.get(); }
    void setData(std::shared_ptr<RMagicCard> card, bool isIntantlyOpen);
    void updateUi() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvMagicCard(const ILvMagicCard&) = default;

private:
    std::shared_ptr<RMagicCard> cardStar_;
};

// A placeholder face in the templates; no behaviour.
class ILvRandomCard : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvRandomCard)
    ILvRandomCard() = default;

protected:
    ILvRandomCard(const ILvRandomCard&) = default;
};

} // namespace Keldo
