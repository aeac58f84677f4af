#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class Image;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

class ItemNode;
class RHero;
class RMagicCard;

// A hero offered or held in the run, as a card that lies face down until opened: name, grade,
// stars (the newest blinking) and a mark when the main player does not hold the hero yet.
class ILvHeroCard : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvHeroCard)
    ILvHeroCard() = default;

    std::vector<Engine::Ref<Engine::Image>> listStar;
    Engine::Ref<Engine::Image> cardGrade;
    Engine::Ref<Engine::Text> textName;
    Engine::Ref<Engine::Text> textPower;
    Engine::Ref<Engine::GameObject> groupNew;
    Engine::Ref<ItemNode> nodeOpen; // positive: face up

    void setData(std::shared_ptr<RHero> hero, bool isInstantlyOpen);
    // Face up; `callback` runs 0.15 s later, when the flash has faded.
    void open(std::function<void()> callback);
    void updateUi();
    const std::shared_ptr<RHero>& rHero() const { return hero_; }
    bool isOpen() const;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvHeroCard(const ILvHeroCard&) = default;

private:
    std::shared_ptr<RHero> hero_;
};

// The same card for a magic card.
class ILvMagicCard : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvMagicCard)
    ILvMagicCard() = default;

    std::vector<Engine::Ref<Engine::Image>> listStar;
    Engine::Ref<Engine::Image> cardGrade;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> nameCard;
    Engine::Ref<Engine::Text> content;
    Engine::Ref<Engine::GameObject> groupNew;
    Engine::Ref<ItemNode> nodeOpen;

    void setData(std::shared_ptr<RMagicCard> card, bool isInstantlyOpen);
    void open(std::function<void()> callback);
    void updateUi();
    const std::shared_ptr<RMagicCard>& cardStar() const { return card_; }
    bool isOpen() const;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvMagicCard(const ILvMagicCard&) = default;

private:
    std::shared_ptr<RMagicCard> card_;
};

} // namespace Keldo
