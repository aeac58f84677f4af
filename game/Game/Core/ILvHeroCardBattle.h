#pragma once
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo {

class RHero;
namespace Engine {
class GameObject;
class Image;
class Slider;
class Text;
}

// One hero's card on the fight's card bar: grade frame, portrait, element and profession icons,
// stars and power, and two bars that follow the fight on every game tick while the card is
// enabled: the hero's HP share and its fighter's skill charge. A card without a hero keeps the
// look the scene gives it (its dark cover).
class ILvHeroCardBattle : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvHeroCardBattle)
    ILvHeroCardBattle() = default;

    Engine::Ref<Engine::Image> frame;
    Engine::Ref<Engine::Image> preview;
    Engine::Ref<Engine::Image> elemental;
    Engine::Ref<Engine::Image> profession;
    Engine::Ref<Engine::Slider> hp;
    Engine::Ref<Engine::Slider> cd;
    Engine::Ref<Engine::Text> textPower;
    Engine::Ref<Engine::GameObject> power;
    Engine::Ref<Engine::GameObject> black;
    std::vector<Engine::Ref<Engine::Image>> listStar;

    void setData(std::shared_ptr<RHero> hero);
    void activeStar();
    void setValuHp(float value);
    void setValuCd(float value);
    RHero* hero() const { return hero_.get(); }

    void onEnable() override;
    void onDisable() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvHeroCardBattle(const ILvHeroCardBattle&) = default;

private:
    void onGameFrame();
    std::shared_ptr<RHero> hero_;
};

// The row of hero cards of a fight, filled by the fight controller when its set-up is done.
class UiBattleCard : public Engine::Component {
public:
    KELDO_CLONEABLE(UiBattleCard)
    UiBattleCard() = default;

    // At least 6, one per possible hero.
    std::vector<Engine::Ref<ILvHeroCardBattle>> listHeroCardBattle;

    // Card i shows hero i of the fight; cards beyond the heroes are left as they are.
    void init();

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiBattleCard(const UiBattleCard&) = default;
};

} // namespace Keldo
