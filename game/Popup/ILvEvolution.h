#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AssetData/EnumNames.h"
#include "Game/Core/Player.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class Image;
class Text;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {

class ButtonText;
class RHero;

#define KELDO_EVOLUTION_TYPE_LIST(X) X(Random, 0) X(Class, 1) X(Elemental, 2) X(Legend, 3)
KELDO_DATA_ENUM(EvolutionType, KELDO_EVOLUTION_TYPE_LIST)

// One candidate of an evolution, in the candidates panel.
class ILvHeroEvoluable : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvHeroEvoluable)
    ILvHeroEvoluable() = default;

    Engine::Ref<Engine::Image> frame, preview, elemental, profession;
    Engine::Ref<Engine::Text> textPower;
    std::vector<Engine::Ref<Engine::Image>> listStar;

    void setData(std::shared_ptr<RHero> hero_);
    const RHero* hero() const { return hero_.get(); }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvHeroEvoluable(const ILvHeroEvoluable&) = default;

private:
    std::shared_ptr<RHero> hero_;
};

// The candidates of one evolution option; its cells are reused in order.
class PanelShowHeroesEvoluable : public Engine::Component {
public:
    KELDO_CLONEABLE(PanelShowHeroesEvoluable)
    PanelShowHeroesEvoluable() = default;

    static constexpr float kShowDuration = 0.2f;

    std::string prefab; // template of an ILvHeroEvoluable cell
    Engine::Ref<Engine::Transform> content;
    std::vector<Engine::Ref<ILvHeroEvoluable>> listItem;

    void show(const std::vector<std::shared_ptr<RHero>>& heroes);
    void Close();

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PanelShowHeroesEvoluable(const PanelShowHeroesEvoluable&) = default;
};

// An evolution option: swaps the hero for a random owned hero one grade higher (of its
// profession for Class, of its element for Elemental), paid in run diamonds: the grade's
// diamond price, 10 more for Class and Elemental. Legend has no candidates. A candidate already
// held as a Legendary at 3 stars is not offered; one held at another star comes a star higher.
class ILvEvolution : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvEvolution)
    ILvEvolution() = default;

    static constexpr int kTargetedExtraPrice = 10;

    EvolutionType evolutionType = EvolutionType::Random;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<ButtonText> buttonPrice;

    ILvEvolution* setData(Engine::Ref<PanelShowHeroesEvoluable> panel_, std::shared_ptr<RHero> hero_);
    void setListenerOnClickEvolutionEvent(std::function<void()> onEvolved_) { onEvolved = std::move(onEvolved_); }
    void onClickButtonEvolution();
    void onClickShowHeroEvoluable();

    int price = 0;
    std::vector<std::shared_ptr<RHero>> listHeroResult;
    std::function<void()> onEvolved;
    const RHero* hero() const { return hero_.get(); }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvEvolution(const ILvEvolution&) = default;

private:
    void buildCandidates();
    void refreshButton();

    Engine::Ref<PanelShowHeroesEvoluable> panel_;
    std::shared_ptr<RHero> hero_;
    Engine::Ref<Player> player_;
};

} // namespace Keldo
